#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/RoleType.h"

#include <functional>
#include <vector>

// The try-or-buy role offer. Openings are kept until the offer itself is in.
class PanelTryUseRole : public eng::Behaviour {
public:
    struct Opening {
        RoleType roleType = RoleType::T_Tank;
        int roleI = 0;
        bool buy = false;
        bool successPop = false;
        std::function<void()> successAction;
        bool beStrong = false;
    };

    static PanelTryUseRole* self;
    static std::vector<Opening> openings;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(RoleType roleType, int roleI, bool buy, bool successPop, std::function<void()> successAction,
                          bool beStrong);
};
