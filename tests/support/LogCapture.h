/*
 * Declares a scoped recorder of log lines that can be searched by text and level.
 */
#pragma once
#include "engine/core/Log.h"

#include <string>
#include <string_view>
#include <vector>

// Collects log lines for the length of its life.
class LogCapture {
public:
    struct Line {
        eng::LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    // The installed sink points at this very object, so a copy would not receive lines.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    int Count(std::string_view needle) const;
    // An empty needle matches any text, so leaving it out counts the whole level.
    int Count(eng::LogLevel level, std::string_view needle = {}) const;
    bool Contains(std::string_view needle) const { return Count(needle) > 0; }
    void Clear() { lines_.clear(); }
    std::string Dump() const;

private:
    std::vector<Line> lines_;
    eng::Log::Sink previous_;
};
