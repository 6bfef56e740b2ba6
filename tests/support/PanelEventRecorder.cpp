/*
 * Records UI events through a listener bound to this object and counts them by kind and text. The
 * destructor sets an empty listener, so no event reaches a recorder that is gone.
 */
#include "tests/support/PanelEventRecorder.h"

#include <algorithm>

PanelEventRecorder::PanelEventRecorder() {
    UiPanelEvents::SetListener(
        [this](const std::string& kind, const std::string& text) { events_.emplace_back(kind, text); });
}

PanelEventRecorder::~PanelEventRecorder() {
    UiPanelEvents::SetListener({});
}

int PanelEventRecorder::Count(const std::string& kind, const std::string& text) const {
    return static_cast<int>(std::count_if(events_.begin(), events_.end(), [&](const auto& e) {
        return e.first == kind && (text.empty() || e.second == text);
    }));
}
