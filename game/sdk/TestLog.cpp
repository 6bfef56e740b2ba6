/*
 * Accepts trace calls for a method's start, end and loop steps and drops them.
 */
#include "game/sdk/TestLog.h"

namespace LAdModule {

void TestLog::onMethodStart(const std::string&, const std::string&) {}
void TestLog::onMethodEnd(const std::string&, const std::string&) {}
void TestLog::onLoop(const std::string&, const std::string&) {}

} // namespace LAdModule
