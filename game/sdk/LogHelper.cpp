/*
 * Formats and writes the ad module's log lines, choosing between the platform's log and the
 * engine's by useSDKLog. The templates in the header turn arguments into texts and pass them to
 * Substitute.
 */
#include "game/sdk/LogHelper.h"

#include "engine/core/Log.h"
#include "game/sdk/IPlat.h"
#include "game/sdk/PlatManager.h"

#include <charconv>

namespace LAdModule {

bool LogHelper::openLog = false;
bool LogHelper::useSDKLog = false;

void LogHelper::logI(const std::string& message) {
    if (!openLog) return;
    if (useSDKLog)
        PlatManager::CurrentPlat().log(message);
    else
        eng::Log::Debug(message);
}

void LogHelper::logE(const std::string& message) {
    if (openLog) WriteError(message);
}

// Does not look at openLog; the plain logE checks it beforehand, while the formatted one comes
// straight here.
void LogHelper::WriteError(const std::string& message) {
    if (useSDKLog)
        PlatManager::CurrentPlat().log(message);
    else
        eng::Log::Error(message);
}

// to_chars gives the shortest text that reads back as the same value, so 0.5f becomes "0.5"; 32
// characters are ample for that.
std::string LogHelper::Text(float f) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, r.ptr);
}

std::string LogHelper::Text(double d) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    return std::string(buf, r.ptr);
}

// A placeholder without a matching text stays as written: with one text "a", "{0} {1}" gives "a
// {1}". Inserted texts are not scanned again, so braces inside an argument are harmless.
std::string LogHelper::Substitute(std::string_view format, const std::vector<std::string>& texts) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            size_t close = format.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                size_t index = 0;
                auto r = std::from_chars(format.data() + i + 1, format.data() + close, index);
                // The digits must fill the braces completely, so "{0x}" is copied through as plain
                // text.
                if (r.ec == std::errc() && r.ptr == format.data() + close && index < texts.size()) {
                    out += texts[index];
                    i = close;
                    continue;
                }
            }
        }
        out += format[i];
    }
    return out;
}

void LogHelper::Reset() {
    openLog = false;
    useSDKLog = false;
}

} // namespace LAdModule
