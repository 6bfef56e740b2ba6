#pragma once
#include <string>
#include <vector>

// Pieces of the `tankgame` scripts that walk the shipped screens, and a check on the trace they leave.

inline const std::string kUi = "GameUI/UICanvas/";

// A tap once the button is there.
inline std::string Tap(const std::string& path) {
    return "expect-object " + path + "\ntap " + path + "\n";
}

// The close buttons of the offers a garage screen may push on arrival (a gift pack, a trial, a video gift), under
// the UI canvas.
inline constexpr const char* kGarageOfferCloses[] = {
    "PanelGiftRole1CJ_30(Clone)/Frame/BtnBack", "PanelGiftRole2WD_30(Clone)/Frame/BtnBack",
    "PanelTryUseRole(Clone)/Frame/BtnBack",     "PanelLoginVideo(Clone)/Frame/BtnBack",
    "PanelGiftVideo(Clone)/Frame/BtnBack",      "PanelTryRoleByVideo(Clone)/Frame/BtnClose"};

// Closes, as a player would, the offer a garage screen may push on arrival.
inline std::string DeclineOffers() {
    std::string s = "wait 1.5\n";
    for (const char* close : kGarageOfferCloses)
        s += "if-object " + kUi + close + " tap " + kUi + close + "\n";
    return s + "wait 0.5\n";
}

// A fresh store's way from the start notice to the tank garage: the notice tapped away, the seven-day login a
// fresh store shows closed unclaimed, the agreement ticked and Start tapped.
inline std::string ToTheTankGarage() {
    return "expect-panel PanelBanHao\n" + Tap(kUi + "PanelBanHao(Clone)/BH/BtnStart") +
           "expect-panel PanelSevenLogin\nwait 0.5\n" + Tap(kUi + "PanelSevenLogin(Clone)/Frame/BtnBack") + "wait 1\n" +
           Tap(kUi + "PanelMainMenu(Clone)/Control/BtnSelect") + "wait 1\n" +
           Tap(kUi + "PanelMainMenu(Clone)/BtnStart") + "expect-panel PanelSelectTank\n" + DeclineOffers();
}

// Position after the last needle when each is found after the previous one; npos once one is missing.
inline size_t InOrder(const std::string& out, const std::vector<std::string>& needles) {
    size_t at = 0;
    for (const std::string& n : needles) {
        at = out.find(n, at);
        if (at == std::string::npos) return at;
        at += n.size();
    }
    return at;
}
