#pragma once
#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// An account of another service (a social network's), as its login reports it.
struct ThirdUser {
    std::string id;
    std::string name;
    std::string gender;
    std::string locale;
    std::string avatar;
    int score = 0;

    // Nothing without an object; missing texts are empty and a score that does not read is 0.
    static std::optional<ThirdUser> Parse(const nlohmann::ordered_json* data);
    std::string ToString() const;
};
