#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/garage/Role.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/ui/PanelBase.h"

#include <vector>

// The short reward panel of a vehicle won in the flower exchange; it closes itself after four seconds.
class PanelFlowerGet : public PanelBase {
public:
    static constexpr const char* panelName = "PanelFlowerGet";
    static constexpr float kLockSeconds = 1.f;
    static constexpr float kShowSeconds = 3.f;
    static PanelFlowerGet* self;

    eng::Ref<ShowTanks> showTanks;
    eng::Ref<ShowPlanes> showPlane;
    eng::Ref<eng::Image> RewardRoleIMG;
    // The tank picture, then the plane picture.
    std::vector<eng::AssetRef<eng::Sprite>> RewardRoleSPRs;
    Role role;
    bool beExit = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    static void OpenPanel(Role role);
    static bool bePanelActive();
    void openPanel(Role role);
    void OpenRewardRole(Role role);
    // Hides the panel once its first second has passed.
    void ExitPanel();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelFlowerGet>& t);

private:
    eng::Routine CloseLater();
};
