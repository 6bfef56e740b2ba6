/*
 * Sends log lines to one shared sink, or to stderr when none is set, and drops those below a
 * minimum level. One mutex guards both settings and the output, so lines from several threads come
 * out one at a time.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>

namespace eng {

namespace {
std::mutex gMutex;
Log::Sink gSink;
LogLevel gMinLevel = LogLevel::Debug;
} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return "debug";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, const std::string& line) {
    // Timers on other threads may log; the sink is called under the lock.
    std::lock_guard lock(gMutex);
    if (level < gMinLevel) return;
    if (gSink) {
        // The mutex is not recursive, so a sink must not call Write, SetSink or SetMinLevel
        // itself.
        gSink(level, line);
        return;
    }
    std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(gMutex);
    Sink old = std::move(gSink);
    gSink = std::move(sink);
    return old;
}

void Log::SetMinLevel(LogLevel level) {
    std::lock_guard lock(gMutex);
    gMinLevel = level;
}

} // namespace eng
