#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line of tankgame.
struct AppOptions {
    std::filesystem::path assetsDir;
    std::filesystem::path dataDir;
    std::string scene = "Boot";
    std::string platform = "android";
    std::optional<std::filesystem::path> script;
    // Enters this chapter (1-based) by its table row once the game has booted.
    std::optional<int> chapter;
    static constexpr int kMaxChapter = 999;
    // Without a script: a minute at the default step.
    int frames = 3600;
    bool framesGiven = false;
    // Draws the game in a window and takes the mouse and keys (headless otherwise).
    bool window = false;
    float step = 1.f / 60.f;
    static constexpr double kMinStep = 1e-4;
    static constexpr double kMaxStep = 1;
    bool help = false;

    // Parses argv; on a bad or unknown option returns nothing and sets `error`.
    static std::optional<AppOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static std::string Usage();
};
