#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/services/WatchVideoType.h"
#include "game/ui/PanelBase.h"

#include <string>
#include <vector>

// The birthday pack: coins, diamonds and tank debris, bought once; or, in its video version, the video gift of
// the same art that grants its video type's reward for each video watched.
class PanelGiftVSTLW : public PanelBase {
public:
    static PanelGiftVSTLW* self;
    static constexpr const char* panelName = "PanelGiftVSTLW_0.1";
    static int buyBackCalls;
    // Openings so far, by their video type.
    static std::vector<WatchVideoType> openCalls;

    int sdkID = 5;
    WatchVideoType videoType = WatchVideoType::无;
    eng::Ref<eng::GameObject> btnBuy_YG;
    eng::Ref<eng::GameObject> btnBuy_KS;
    eng::Ref<eng::GameObject> btnBuy_YL;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBack_KS;
    eng::Ref<eng::GameObject> btnBack_YL;
    eng::Ref<eng::GameObject> btnWatchVideo;
    eng::Ref<eng::GameObject> nomalShow;
    eng::Ref<eng::GameObject> videoShow;
    eng::Ref<eng::GameObject> img01_YG;
    eng::Ref<eng::GameObject> costnum_YG;
    eng::Ref<eng::GameObject> costImg_YG;
    // The price pictures: the first on most builds, the second on the build that shows the price.
    std::vector<std::string> costImgItems;

    void Awake() override;
    void OnDestroy() override;

    static bool bePanelActive();
    // 无 (100) opens the paid version; any other type the video version for that type.
    static void OpenPanel(WatchVideoType type);
    static void BuyBack();

    void BtnBuy();
    void BtnWatchVideo();
    void BtnBack() override;

    static void Register(eng::TypeBuilder<PanelGiftVSTLW>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
