#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace eng {

// A template: a tree of objects kept as its content text, built anew at each instantiation.
struct Prefab {
    std::string path; // as the game asks for it, e.g. "Bullets/Bullet0"
    std::string file; // the file it came from, for error messages
    nlohmann::json doc;
};

} // namespace eng
