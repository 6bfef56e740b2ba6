#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/ui/SpriteNumber.h"

#include <string>

// The price on a buy or upgrade button: one group per kind of cost, each optional, and a free text.
class ShowCostBtn : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> costCoinsTF;
    eng::Ref<eng::Text> costCoinsNum;
    eng::Ref<eng::Transform> costDiamondTF;
    eng::Ref<eng::Text> costDiamondNum;
    eng::Ref<eng::Transform> costRMBTF;
    eng::Ref<SpriteNumber> costRMBNum;
    eng::Ref<eng::Transform> costDebrisTF;
    eng::Ref<eng::Image> debrisImg;
    eng::Ref<eng::Text> costDebrisNum;
    eng::Ref<eng::Text> costTX;

    // Shows the group of the cost kind only; energy, flowers and unknown kinds show no price.
    void setShowBtn(Constant::T_IitemType costtype, int costnum);
    void SetCostText(const std::string& tx);
    void hideBtn();

    static void Register(eng::TypeBuilder<ShowCostBtn>& t);

private:
    void ShowDebris(const std::string& sprite, int costnum);
};
