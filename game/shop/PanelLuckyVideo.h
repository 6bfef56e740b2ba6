#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelBase.h"

#include <string>

// The treasure hunt's video offer: videos earn a free draw (one video for the normal hunt, the whole day's quota
// for the special hunt); the paid draw stays offered beside them.
class PanelLuckyVideo : public PanelBase {
public:
    static PanelLuckyVideo* self;
    static constexpr const char* panelName = "PanelLukyVideo";
    static constexpr float kButtonsDelay = 1.f;
    static constexpr const char* kNomalFreeTip = "您观看了视频，获得了一次免费寻宝的机会！";
    static constexpr const char* kSpecialFreeTip = "您获得了免费夺宝的机会！";

    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnFind;
    eng::Ref<eng::GameObject> btnSpecialFind;
    eng::Ref<eng::GameObject> btnFreeVideo;
    eng::Ref<eng::GameObject> freeFind;
    eng::Ref<eng::GameObject> freeSpecial;
    eng::Ref<eng::GameObject> btnControl;
    eng::Ref<eng::Text> watchVideoTip;
    eng::Ref<eng::Text> watchVideoTime;
    eng::Ref<eng::Image> watchVideoTimePercent;
    int type = 0;

    static void OpenPanel(int kind);
    static bool bePanelActive();
    // "再看{0}次，将获得免费夺宝机会！" with the videos still to watch.
    static std::string MoreVideosTip(int left);

    void ShowDetails();
    void OnClickFreeVideo();
    void BtnFind(int kind);
    void StartLucky(int kind);
    void BtnBack() override;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<PanelLuckyVideo>& t);

protected:
    void OnButtonClick(eng::GameObject* go) override;
};
