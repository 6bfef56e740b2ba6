#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// The chapter map. Only its opening is here so far; openings are recorded.
class PanelSelectChapter : public eng::Behaviour {
public:
    struct OpenCall {
        bool beShowGoal = false;
        bool beShowEndlessGoal = false;
        bool beShowPkGoal = false;
    };

    static PanelSelectChapter* self;
    static std::vector<OpenCall> openCalls;
    // Whether the hub may push its gift offer when it opens.
    static bool bePushGift;

    void Awake() override;
    void OnDestroy() override;

    static void OpenPanel(bool beShowGoal, bool beShowEndlessGoal, bool beShowPkGoal);
    // Hides the hub.
    void exitPanel();
};
