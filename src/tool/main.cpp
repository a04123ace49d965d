#include <cstdio>
#include <cstring>

// duzarodivaz-tool: the program's headless companion for scripts and backups.
// Exit codes: 0 success, 1 bad file or failed operation, 2 wrong usage.
int main(int argc, char** argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::puts("usage: duzarodivaz-tool COMMAND [ARGUMENTS]");
        return 0;
    }
    std::fputs("usage: duzarodivaz-tool COMMAND [ARGUMENTS]\n", stderr);
    return 2;
}
