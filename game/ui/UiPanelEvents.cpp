/*
 * Turns panel and toast reports into shared static state, which can be polled, and into immediate
 * calls to the listener if one is set. The state changes first, so a listener that asks IsShown
 * sees the new answer.
 */
#include "game/ui/UiPanelEvents.h"

std::string UiPanelEvents::PanelName(const eng::GameObject& panel) {
    std::string name = panel.name();
    if (const size_t cut = name.find('('); cut != std::string::npos) name.erase(cut);
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    return name;
}

void UiPanelEvents::PanelShown(const eng::GameObject& panel) {
    const std::string name = PanelName(panel);
    State().shown.insert(name);
    if (State().listener) State().listener("panel-show", name);
}

void UiPanelEvents::PanelHidden(const eng::GameObject& panel) {
    const std::string name = PanelName(panel);
    auto& shown = State().shown;
    // Erasing by iterator drops one copy; erasing by name would drop them all while a second panel
    // of that name is still shown.
    if (auto it = shown.find(name); it != shown.end()) shown.erase(it);
    if (State().listener) State().listener("panel-hide", name);
}

void UiPanelEvents::ToastShown(const std::string& text) {
    State().toasts.push_back(text);
    if (State().listener) State().listener("toast", text);
}

std::vector<std::string> UiPanelEvents::TakeToasts() {
    std::vector<std::string> out;
    out.swap(State().toasts);
    return out;
}
