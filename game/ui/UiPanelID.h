#pragma once

// Names of the panels of the by-name framework.
class UiPanelID {
public:
    static constexpr int Panel_NONE = 0;
    static constexpr int Panel_MainMenu = 1;
    static constexpr int Panel_GameRun = 2;
    static constexpr int Panel_SelectPlayer = 3;
};
