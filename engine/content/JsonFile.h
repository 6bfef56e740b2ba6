#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>

namespace eng {

// The one reader of the engine's JSON files. A syntax fault is logged as "file:line:column: message"
// and gives no document; the caller goes on without it.
class JsonFile {
public:
    // Far deeper than any content needs; deeper files are refused before anything walks them.
    static constexpr int kMaxDepth = 1000;

    // Reads and parses a file; a file that cannot be read is logged too.
    static std::optional<nlohmann::json> Read(const std::filesystem::path& file);
    // Parses `text`, read from `file` (which only names it in messages).
    static std::optional<nlohmann::json> Parse(const std::string& text, const std::string& file);
    // As Parse, but hands the message back instead of logging it.
    static std::optional<nlohmann::json> Parse(const std::string& text, const std::string& file, std::string& error);
};

} // namespace eng
