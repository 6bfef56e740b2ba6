#pragma once
#include <string>

namespace LAdModule {

// Trace hooks of the module's calls; they record nothing in this build.
class TestLog {
public:
    static void onMethodStart(const std::string& callMethod, const std::string& tag);
    static void onMethodEnd(const std::string& callMethod, const std::string& tag);
    static void onLoop(const std::string& callMethod, const std::string& tag);
};

} // namespace LAdModule
