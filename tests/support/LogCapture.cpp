/*
 * Swaps the log's sink for one that stores lines, and puts the earlier sink back at the end, so
 * captures may nest if they end in reverse order. Counting and dumping read the stored lines.
 */
#include "tests/support/LogCapture.h"

LogCapture::LogCapture() {
    // Captures this, so the object must not move while installed.
    previous_ = eng::Log::SetSink([this](eng::LogLevel level, const std::string& text) {
        lines_.push_back({level, text});
    });
}

LogCapture::~LogCapture() {
    eng::Log::SetSink(previous_);
}

int LogCapture::Count(std::string_view needle) const {
    int n = 0;
    for (auto& l : lines_)
        n += l.text.find(needle) != std::string::npos ? 1 : 0;
    return n;
}

int LogCapture::Count(eng::LogLevel level, std::string_view needle) const {
    int n = 0;
    for (auto& l : lines_)
        n += l.level == level && l.text.find(needle) != std::string::npos ? 1 : 0;
    return n;
}

std::string LogCapture::Dump() const {
    std::string s;
    for (auto& l : lines_)
        s += std::string("[") + eng::Log::LevelName(l.level) + "] " + l.text + "\n";
    return s;
}
