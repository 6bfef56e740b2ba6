/*
 * Parses the command line and runs the program with the result. A parse error goes to stderr with
 * the usage and exit code 2, a help request prints the usage and returns 0, and otherwise the exit
 * code is what Run returns.
 */
#include "app/AppOptions.h"
#include "app/Program.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = AppOptions::Parse(args, error);
    if (!options) {
        std::fprintf(stderr, "tankgame: %s\n%s", error.c_str(), AppOptions::Usage().c_str());
        return 2;
    }
    if (options->help) {
        std::printf("%s", AppOptions::Usage().c_str());
        return 0;
    }
    return Program(std::move(*options)).Run();
}
