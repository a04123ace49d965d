/*
 * Hands the command line to StartProgram and returns its exit code.
 */
#include "app/start_program.h"

int main(int argc, char** argv) { return dz::StartProgram(argc, argv); }
