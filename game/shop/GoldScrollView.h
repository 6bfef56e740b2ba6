#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/ui/SpriteNumber.h"

#include <vector>

// The shop's coin tab: coin cards sold for diamonds or for money, and a few free coins a day for a video.
class GoldScrollView : public eng::Behaviour {
public:
    // One card: the coins bought and the extra coins given with them, its price and, for money, its pay point.
    struct GoldBuyData {
        int buyNum = 0;
        int getNum = 0;
        Constant::T_IitemType costType = Constant::T_IitemType::Diamonds;
        int sdkId = 0;
        int costNum = 0;
        static void Register(eng::TypeBuilder<GoldBuyData>& t);
    };
    // The widgets of one card.
    struct ShowCompentTF {
        eng::Ref<SpriteNumber> buyNumTF;
        eng::Ref<eng::Text> getNumTF;
        Constant::T_IitemType costType = Constant::T_IitemType::Diamonds;
        eng::Ref<SpriteNumber> costNumSprite;
        eng::Ref<eng::Text> costNumTX;
        static void Register(eng::TypeBuilder<ShowCompentTF>& t);
    };

    static constexpr int kVideoCoins = 3000;
    // The pack offered when a card's diamonds are missing.
    static constexpr int kShortagePayPoint = 13;

    std::vector<eng::Ref<eng::GameObject>> btnBuyTF;
    std::vector<ShowCompentTF> showTF;
    std::vector<GoldBuyData> goldBuyDatas;
    eng::Ref<eng::GameObject> videoFree;
    eng::Ref<eng::GameObject> btnVideo;
    eng::Ref<SpriteNumber> watchVideoReward;
    eng::Ref<eng::Text> watchVideoTime;

    void Awake() override;
    void Start() override;

    void BtnBuy(int index);
    void OnClickToShowVideo();
    // "今日剩余{0}次" with the views left today of a video kind.
    static std::string VideoTimesText(int videoType);

    static void Register(eng::TypeBuilder<GoldScrollView>& t);

private:
    void ShowVideoFree();
    void OnClick(eng::GameObject* go);
};
