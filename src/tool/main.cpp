#include "tool/tool_commands.h"

#include <iostream>

// duzarodivaz-tool: the program's headless companion for scripts and backups.
int main(int argc, char** argv)
{
    return dz::RunToolCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
