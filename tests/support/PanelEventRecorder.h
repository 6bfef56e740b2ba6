#pragma once
#include "game/ui/UiPanelEvents.h"

#include <string>
#include <utility>
#include <vector>

// Keeps the panel and toast events the UI reports while it lives, as (kind, text) in order: "panel-show" and
// "panel-hide" with the panel's template name, "toast" with its text. Takes the UI's one listener when made and
// clears it when gone.
class PanelEventRecorder {
public:
    PanelEventRecorder();
    ~PanelEventRecorder();
    PanelEventRecorder(const PanelEventRecorder&) = delete;
    PanelEventRecorder& operator=(const PanelEventRecorder&) = delete;

    // Events of a kind, of one text or of any when text is empty.
    int Count(const std::string& kind, const std::string& text = {}) const;
    const std::vector<std::pair<std::string, std::string>>& events() const { return events_; }

private:
    std::vector<std::pair<std::string, std::string>> events_;
};
