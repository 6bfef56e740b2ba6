#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// The shop. Redraws of its gift tab are counted until the shop itself is in.
class PanelGameShop : public eng::Behaviour {
public:
    static PanelGameShop* self;
    int showGiftScrollViewCalls = 0;
    void ShowGiftScrollView() { ++showGiftScrollViewCalls; }

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();

    // Opens the shop on tab 0 once it is in; openings and the tab asked last are kept.
    static int openCalls;
    static int lastViewIndex;
    static void OpenPanel();
    static void ShowViewIndex(int index);
};
