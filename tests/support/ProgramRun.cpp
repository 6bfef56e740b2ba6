/*
 * Runs the program through a shell, reads its output to the end and then takes its exit code.
 */
#include "tests/support/ProgramRun.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

ProgramRun ProgramRun::Start(const std::string& args) {
    ProgramRun r;
    const std::string cmd = std::string(TANKGAME_BINARY) + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    // Longer lines arrive in pieces of up to 511 characters and are joined in out.
    while (fgets(buf.data(), buf.size(), p))
        r.out += buf.data();
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

std::string ProgramRun::Quote(const std::filesystem::path& p) {
    return "'" + p.string() + "'";
}
