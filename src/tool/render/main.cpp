#include "tool/render/render_command.h"

#include <iostream>

// duzarodivaz-render: draws the views into pictures for duzarodivaz-tool's
// render command, which starts it with the words that follow "render".
int main(int argc, char** argv)
{
    return dz::RunRenderCommand(std::vector<std::string>(argv + 1, argv + argc), std::cerr);
}
