#pragma once
#include <filesystem>

namespace eng {

struct EngineConfig {
    std::filesystem::path assetsDir = "assets";
    std::filesystem::path dataDir = "data"; // the store and the program's files
    float fixedDeltaTime = 0.02f;
    bool openStore = true;
};

} // namespace eng
