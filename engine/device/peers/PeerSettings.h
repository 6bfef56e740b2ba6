#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace eng {

// The simulated device's configuration files, JSON objects under Application::streamingAssetsPath().
class PeerSettings {
public:
    // The object in `fileName`; an empty object (logged) when the file is missing or is not a JSON object.
    static nlohmann::json Load(const std::string& fileName);
    // `key` of `doc` when it holds a T, else `fallback` (a value of another type is logged).
    template <class T> static T Get(const nlohmann::json& doc, const char* key, T fallback) {
        auto it = doc.find(key);
        if (it == doc.end()) return fallback;
        try {
            return it->get<T>();
        } catch (const nlohmann::json::exception&) {
            Wrong(key);
            return fallback;
        }
    }

private:
    static void Wrong(const char* key);
};

} // namespace eng
