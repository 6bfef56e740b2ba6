#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/GameItemData.h"
#include "game/ui/PanelBase.h"

#include <vector>

// The video gift: a fixed reward list for one rewarded video, offered at most three times per install.
class PanelShowVideo : public PanelBase {
public:
    static PanelShowVideo* self;
    static constexpr const char* panelName = "PanelLoginVideo";
    static constexpr const char* kShownKey = "VideoGiftWatchTime";
    // The gift opens while fewer than this many openings are saved.
    static constexpr int kMaxOpenings = 3;
    static constexpr float kButtonsDelay = 1.f;
    static constexpr const char* kRewardTip = "由于您观看了视频，获得了大量奖励！";
    // The openings as last read or written; the store's count is the one that limits.
    static int VideoGiftShowTime;

    eng::Ref<eng::GameObject> btnOK;
    eng::Ref<eng::GameObject> btnBack;
    std::vector<GameItemData> rewardList;

    // Opens the gift when a video can pay it; false, opening nothing, otherwise.
    static bool OpenPanel();
    static bool bePanelActive();
    void OnClickOK();
    void BtnBack() override;
    void exitPanel();

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelShowVideo>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
