#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/ui/PanelBase.h"

#include <vector>

class PropertyDetials;
class ShowCostBtn;
class SortCompent;

// The level-up pop-up of one tank or plane: one level for its price (free in the tutorial, or once per role for
// a video) or straight to the maximum level; afterwards it redraws whichever role blocks are open.
class PanelUpdate : public PanelBase {
public:
    struct Opening {
        RoleType roleType = RoleType::T_Tank;
        int roleI = 0;
        bool free = false;
    };

    static constexpr const char* panelName = "PanelUpdate";
    static PanelUpdate* self;
    // Every opening asked for, in order (the trace of the pop-up).
    static std::vector<Opening> openings;

    // The now and next attack, durability and combat power.
    eng::Ref<PropertyDetials> propertyDetials;
    eng::Ref<SortCompent> sortTF;
    // The max-level price on each layout that has one.
    std::vector<eng::Ref<ShowCostBtn>> costMaxLv;
    eng::Ref<ShowCostBtn> costUpLv;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnMAXLV;
    // The one-level button; the tutorial points at it.
    eng::Ref<eng::Transform> btnUPLV;
    eng::Ref<eng::GameObject> btnWatchVideo;
    eng::Ref<eng::GameObject> uplvTF;
    eng::Ref<eng::GameObject> freeuplvTF;
    bool beFreeUpLv = false;
    bool beFreeRelive = false;
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    int curRoleLv = 0;
    int showDetialsCalls = 0;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    static bool bePanelActive();
    static void OpenPanel(RoleType roleType, int roleI, bool free);
    void showDetials();
    // Redraws the open screens that show the role.
    void showPanel();
    void exitPanel();
    void BtnBack() override;
    void BtnUpLv();
    void BtnMaxLv();
    void OnClickToWatchVideo();

    static void Register(eng::TypeBuilder<PanelUpdate>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;

private:
    void Leveled();
    // A vehicle levelled up on the revive panel still needs its revive.
    void KeepBrokenOnRevive();
    void VideoWatched(bool ok);
};
