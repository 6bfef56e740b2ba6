#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/RoleType.h"

#include <vector>

// The upgrade offer. Redraw requests are counted until the offer itself is in.
class PanelUpdate : public eng::Behaviour {
public:
    struct Opening {
        RoleType roleType = RoleType::T_Tank;
        int roleI = 0;
        bool free = false;
    };

    static PanelUpdate* self;
    // Openings are kept until the panel's content is in.
    static std::vector<Opening> openings;
    // The level-up button.
    eng::Ref<eng::Transform> btnUPLV;
    int showDetialsCalls = 0;
    void showDetials() { ++showDetialsCalls; }

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(RoleType roleType, int roleI, bool free);
};
