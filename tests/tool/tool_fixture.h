/*
 * Gives each test a private temporary folder and runs the tool's commands in this process through
 * RunToolCommand, keeping what they print in out and err. WriteFile and FileBytes move raw bytes
 * in and out of that folder. Run empties both streams first, so a test reads only the latest
 * call's output, and RunWithInput points std::cin at a string for the length of one Run.
 */
#pragma once

#include "fakes/temp_folder.h"
#include "tool/tool_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace dz::tool_test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A folder of the test's own, and the tool's commands run in this process
// with their output kept.
class ToolFixture : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return folder_.PathOf(name); }

    void WriteFile(const std::string& name, const Bytes& bytes) const
    {
        // Binary mode writes each byte, '\n' included, exactly as given; the stream closes at the
        // end of scope, so the file is complete once WriteFile returns.
        std::ofstream file(PathOf(name), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    Bytes FileBytes(const std::string& name) const
    {
        std::ifstream in(PathOf(name), std::ios::binary);
        // Reads raw chars up to end of file; a file that cannot be opened gives an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    int Run(std::vector<std::string> arguments)
    {
        // Emptied here so text from an earlier Run in the same test never mixes into this one.
        out.str("");
        err.str("");
        return RunToolCommand(arguments, out, err);
    }

    // Runs the command with `input` as its standard input.
    int RunWithInput(std::vector<std::string> arguments, const std::string& input)
    {
        std::istringstream in(input);
        // rdbuf hands back the old buffer, kept so it can be put back; otherwise std::cin would
        // keep pointing into the istringstream destroyed at return.
        std::streambuf* const standard = std::cin.rdbuf(in.rdbuf());
        const int status = Run(std::move(arguments));
        std::cin.rdbuf(standard);
        // Reading the input to its end can leave eof or fail set on std::cin; clearing them keeps
        // later reads working.
        std::cin.clear();
        return status;
    }

    std::ostringstream out;
    std::ostringstream err;

private:
    TempFolder folder_;
};

}  // namespace dz::tool_test
