#pragma once
#include "engine/core/GameObject.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

// Where panels report being shown or hidden and toasts being shown, for whoever watches the UI from outside
// the game (the program's trace and scripts). Names are the panel's template name, without the copy suffix.
class UiPanelEvents {
public:
    // kind is "panel-show", "panel-hide" or "toast".
    using Listener = std::function<void(const std::string& kind, const std::string& text)>;

    static void SetListener(Listener listener) { State().listener = std::move(listener); }
    static void PanelShown(const eng::GameObject& panel);
    static void PanelHidden(const eng::GameObject& panel);
    static void ToastShown(const std::string& text);

    static bool IsShown(const std::string& panelName) { return State().shown.count(panelName) > 0; }
    // Toasts shown since the last call, oldest first.
    static std::vector<std::string> TakeToasts();
    static void Reset() { State() = {}; }

    static std::string PanelName(const eng::GameObject& panel);

private:
    struct Data {
        Listener listener;
        std::multiset<std::string> shown;
        std::vector<std::string> toasts;
    };
    static Data& State() {
        static Data data;
        return data;
    }
};
