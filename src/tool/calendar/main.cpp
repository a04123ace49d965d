#include "tool/calendar/calendar_commands.h"

#include <iostream>

// duzarodivaz-calendar: reads and writes desktop calendar files for
// duzarodivaz-tool's export-ics and import-ics, which start it with their
// whole command line.
int main(int argc, char** argv)
{
    return dz::RunCalendarCommand(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
