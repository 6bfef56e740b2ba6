#pragma once
#include <string>

// A display name for a field in the editor's inspector; it has no effect on play.
struct CNName {
    std::string cnName;
    bool showSaveLoadBtn = false;
    bool enable = true;

    explicit CNName(std::string name, bool showSaveLoad = false, bool enabled = true)
        : cnName(std::move(name)), showSaveLoadBtn(showSaveLoad), enable(enabled) {}
};
