/*
 * Prints each event as one line stamped with the frame count, flushing at once so lines survive a
 * crash.
 */
#include "app/Trace.h"

#include "engine/core/Time.h"

void Trace::Line(const std::string& kind, const std::string& text) {
    std::fprintf(Out(), "[%6lld] %-7s %s\n", static_cast<long long>(eng::Time::frameCount()), kind.c_str(),
                 text.c_str());
    std::fflush(Out());
}
