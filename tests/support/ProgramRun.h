#pragma once
#include <filesystem>
#include <string>

// Runs the real `tankgame` binary with `args` and collects what it printed (standard output and errors).
class ProgramRun {
public:
    static ProgramRun Start(const std::string& args);
    // A path as one shell word.
    static std::string Quote(const std::filesystem::path& p);

    int code = -1;
    std::string out;
};
