#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Debug, Warning, Error };

// The engine's debug log. Lines go to stderr unless a sink takes them.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    template <class... A> static void Debug(const A&... a) { Write(LogLevel::Debug, Join(a...)); }
    template <class... A> static void Warning(const A&... a) { Write(LogLevel::Warning, Join(a...)); }
    template <class... A> static void Error(const A&... a) { Write(LogLevel::Error, Join(a...)); }

    static void Write(LogLevel level, const std::string& line);
    // Replaces the sink; returns the previous one. An empty sink restores stderr.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped before they reach the sink.
    static void SetMinLevel(LogLevel level);
    static const char* LevelName(LogLevel level);

    template <class... A> static std::string Join(const A&... a) {
        std::ostringstream os;
        (os << ... << a);
        return os.str();
    }
};

} // namespace eng
