#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/RoleType.h"
#include "game/garage/GameItemData.h"
#include "game/ui/PanelBase.h"
#include "game/ui/UIGameItemObj.h"

#include <vector>

// The garages' debris offer: a random tank or plane debris reward for one rewarded video.
class PanelGiftVideo : public PanelBase {
public:
    static PanelGiftVideo* self;
    static constexpr const char* panelName = "PanelGiftVideo";

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnVideo;
    eng::Ref<UIGameItemObj> rewardItem;
    eng::Ref<eng::GameObject> rewardName;
    std::vector<GameItemData> rewardTankDebirs;
    std::vector<GameItemData> rewardPlaneDebirs;
    RoleType roleType = RoleType::T_Tank;
    GameItemData rewardData;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // Opens the offer when a video is ready, today's views of the kind are left, the kind's push switch is on and
    // the roll allows it (at most 50, 60 or 70 of 0-99 after 0, 1 or more views today); true when it opened.
    static bool OpenPanel(RoleType roleType);
    // The roll limit for today's view count.
    static int RollLimit(int viewsToday) { return viewsToday <= 0 ? 50 : viewsToday == 1 ? 60 : 70; }

    void BtnVideo();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelGiftVideo>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
