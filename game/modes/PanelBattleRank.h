#pragma once
#include "game/ui/PanelBase.h"

// The PK rank list screen. Only what the PK entry screen calls is here so far: its opening.
class PanelBattleRank : public PanelBase {
public:
    static constexpr const char* panelName = "PanelBattleRank";
    static PanelBattleRank* self;
    static int openCalls;

    static void OpenPanel();
    static bool bePanelActive() { return IsShown(self); }

    void Awake() override { self = this; }
    void OnDestroy() override {
        if (self == this) self = nullptr;
    }
};
