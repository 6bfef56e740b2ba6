#include "engine/content/JsonFile.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace eng {

namespace {

struct Position {
    size_t line = 1;
    size_t column = 1;
};

// Line and column (both from 1) of the byte at `offset`.
Position PositionOf(const std::string& text, size_t offset) {
    Position p;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else {
            ++p.column;
        }
    }
    return p;
}

std::string Located(const std::string& file, const Position& p, const std::string& message) {
    return file + ":" + std::to_string(p.line) + ":" + std::to_string(p.column) + ": " + message;
}

// The offset of the first bracket that opens a level deeper than `limit`, or npos. The parser
// itself copes with any depth, but whatever walks the document afterwards recurses.
size_t TooDeepAt(const std::string& text, int limit) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > limit) return i;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return std::string::npos;
}

// "[json.exception.parse_error.101] parse error at line 1, column 2: syntax error ..." -> "syntax error ..."
std::string Reason(const nlohmann::json::parse_error& err) {
    std::string what = err.what();
    const size_t at = what.find(": ");
    return at == std::string::npos ? what : what.substr(at + 2);
}

} // namespace

std::optional<nlohmann::json> JsonFile::Read(const std::filesystem::path& file) {
    auto text = Resources::ReadFile(file);
    if (!text) return std::nullopt;
    return Parse(*text, file.string());
}

std::optional<nlohmann::json> JsonFile::Parse(const std::string& text, const std::string& file) {
    std::string error;
    auto doc = Parse(text, file, error);
    if (!doc) Log::Error(error);
    return doc;
}

std::optional<nlohmann::json> JsonFile::Parse(const std::string& text, const std::string& file, std::string& error) {
    if (const size_t deep = TooDeepAt(text, kMaxDepth); deep != std::string::npos) {
        error = Located(file, PositionOf(text, deep), "nested deeper than " + std::to_string(kMaxDepth) + " levels");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& err) {
        // `byte` counts from 1 and points at the character that broke the parse.
        error = Located(file, PositionOf(text, err.byte == 0 ? 0 : err.byte - 1), Reason(err));
        return std::nullopt;
    }
}

} // namespace eng
