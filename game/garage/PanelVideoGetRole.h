#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RoleType.h"
#include "game/services/LogmentItemEnum.h"
#include "game/ui/PanelBase.h"

#include <vector>

// The garage's offer of a role for a number of rewarded videos; it stays open across videos until no role of
// its type is on offer or the player closes it.
class PanelVideoGetRole : public PanelBase {
public:
    // One role's picture and progress fill.
    struct RoleShow {
        LogmentItemEnum roleEnum = LogmentItemEnum::Item_None;
        RoleType roleType = RoleType::T_Tank;
        int roleI = 0;
        eng::Ref<eng::GameObject> roleShow;
        eng::Ref<eng::Image> roleImageFill;
        static void Register(eng::TypeBuilder<RoleShow>& t);
    };

    static constexpr const char* panelName = "PanelVideoGetRole";
    static PanelVideoGetRole* self;

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnVideo;
    eng::Ref<eng::Text> tip;
    std::vector<RoleShow> roleShows;
    RoleType roleType = RoleType::T_Tank;
    int roleI = -1;

    void Awake() override;
    void OnDestroy() override;

    // The first role of the type, by index, not owned and with videos left to watch for it; -1 for none.
    static int CheckShowRoleI(RoleType roleType);
    static void OpenPanel(RoleType roleType);
    static bool bePanelActive();
    void Refresh();
    void OnClickToWatchVideo();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelVideoGetRole>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void ShowButtons();
    void VideoWatched(bool ok);
};
