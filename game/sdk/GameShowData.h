#pragma once
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// One entry of the promotion wall.
struct GameShowData {
    int id = 0;
    std::string title;
    std::string icon;
    std::string description;
    std::string downloadUrl;
    std::string img;
    std::string banner;
    bool isHorizontal = false;
    std::string logoFilePath;
    // Reports a click at a position to the facade.
    std::function<void(int position)> clickEvt;
    std::string packageName;

    // Nothing when the object lacks a whole-number "id" or a value does not read.
    static std::optional<GameShowData> Parse(const nlohmann::ordered_json* json);
    static std::optional<GameShowData> Parse(std::string_view data);
    static std::string TryGetForDic(const nlohmann::ordered_json& dic, const std::string& key, const std::string& def);
};
