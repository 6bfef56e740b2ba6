/*
 * Declares the diamond tab, whose card lists are matched by position: entry i of btnBuyTF, showTF
 * and diamondBuyDatas belongs to the same card.
 */
#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/SpriteNumber.h"

#include <vector>

// The shop's diamond tab: diamond cards sold for money, and a few free diamonds a day for a video.
class DiamondScrollView : public eng::Behaviour {
public:
    struct DiamondBuyData {
        // The key into the payment catalogue; the card's amount and price come from there, not
        // from this struct.
        int paymentID = 0;
        static void Register(eng::TypeBuilder<DiamondBuyData>& t);
    };
    struct ShowCompentTF {
        eng::Ref<SpriteNumber> buyNumTF;
        // Start hides this text on each card it fills.
        eng::Ref<eng::Text> getNumTF;
        eng::Ref<SpriteNumber> costNumTX;
        static void Register(eng::TypeBuilder<ShowCompentTF>& t);
    };

    // The number drawn on the video offer; this class does not add these diamonds itself.
    static constexpr int kVideoDiamonds = 10;

    std::vector<eng::Ref<eng::GameObject>> btnBuyTF;
    std::vector<ShowCompentTF> showTF;
    std::vector<DiamondBuyData> diamondBuyDatas;
    eng::Ref<eng::GameObject> videoFree;
    eng::Ref<eng::GameObject> btnVideo;
    eng::Ref<SpriteNumber> watchVideoReward;
    eng::Ref<eng::Text> watchVideoTime;

    void Awake() override;
    void Start() override;

    void BtnBuy(int index);
    void OnClickToShowVideo();

    static void Register(eng::TypeBuilder<DiamondScrollView>& t);

private:
    void ShowVideoFree();
    void OnClick(eng::GameObject* go);
};
