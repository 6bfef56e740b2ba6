#pragma once
#include "game/sdk/AdType.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace LAdModule {

// The ad module's log. logI and the plain logE write only while openLog is on; the formatted logE
// always writes. Lines go to the Java log when useSDKLog is on, else to the engine's log.
class LogHelper {
public:
    static bool openLog;
    static bool useSDKLog;

    static void logI(const std::string& message);
    template <class A0, class... A> static void logI(std::string_view format, const A0& a0, const A&... args) {
        if (openLog) logI(Format(format, a0, args...));
    }
    static void logE(const std::string& message);
    template <class A0, class... A> static void logE(std::string_view format, const A0& a0, const A&... args) {
        WriteError(Format(format, a0, args...));
    }

    // "{0}", "{1}", ... replaced by the arguments' texts; bools read True and False, types by name.
    template <class... A> static std::string Format(std::string_view format, const A&... args) {
        std::vector<std::string> texts{Text(args)...};
        return Substitute(format, texts);
    }
    static std::string Text(const std::string& s) { return s; }
    static std::string Text(std::string_view s) { return std::string(s); }
    static std::string Text(const char* s) { return s ? s : ""; }
    static std::string Text(bool b) { return b ? "True" : "False"; }
    static std::string Text(AdType t) { return AdTypeName(t); }
    static std::string Text(float f);
    static std::string Text(double d);
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool>) static std::string Text(I i) {
        return std::to_string(i);
    }

    static void Reset();

private:
    static void WriteError(const std::string& message);
    static std::string Substitute(std::string_view format, const std::vector<std::string>& texts);
};

} // namespace LAdModule
