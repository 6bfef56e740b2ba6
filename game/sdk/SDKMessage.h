#pragma once
#include <map>
#include <optional>
#include <string>

// A generic SDK answer: its status, its data and every other key as text.
struct SDKMessage {
    int status = -1;
    std::string data;
    std::optional<std::map<std::string, std::string>> values; // made on first use

    // An empty record unless `message` is a JSON object.
    static SDKMessage Parse(const std::string& message);
    std::string tryGet(const std::string& key, const std::string& defaultVal) const;
};
