#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/ui/PanelBase.h"

// The tank garage's offer of tank 6 on trial for a video: the trial lends the tank at full HP of its level.
class PanelTryRoleByVideo : public PanelBase {
public:
    static constexpr const char* panelName = "PanelTryRoleByVideo";
    static PanelTryRoleByVideo* self;

    // The layout's watch and close buttons.
    eng::Ref<eng::GameObject> btnWatch;
    eng::Ref<eng::GameObject> btnClose;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 6;

    void Awake() override;
    void OnDestroy() override;

    static void OpenPanel(RoleType roleType, int roleI);
    static bool bePanelActive();
    void OnClickToWatchVideo();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelTryRoleByVideo>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void VideoWatched(bool ok);
};
