#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/RoleType.h"

#include <functional>
#include <vector>

// The purchase confirmation. Openings are kept until the panel itself is in.
class PanelGiftNoNormal : public eng::Behaviour {
public:
    struct Opening {
        int sdkId = 0;
        RoleType roleType = RoleType::T_Tank;
        int roleI = 0;
        std::function<void()> successAction;
    };

    static PanelGiftNoNormal* self;
    static std::vector<Opening> openings;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(int sdkId, RoleType roleType, int roleI, std::function<void()> successAction);
};
