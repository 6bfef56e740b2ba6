#pragma once
#include "engine/time/DateTime.h"

#include <string>
#include <vector>

// The SDK's logging switch and its fixed reference date.
class LogUtil {
public:
    static const eng::DateTime Epoch; // 1970-01-01 00:00:00
    static bool showLog;
    static std::vector<std::string> tags;

    // Back to the start values; the SDK module does it as an engine starts and ends.
    static void Reset();
};
