#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ui/SpriteNumber.h"

#include <string>

// The price label of a VIP panel: the tier's price in digits and in the texts. Without beVIP1 or beVIP3 it
// describes the diamond tier.
class VipGold : public eng::Behaviour {
public:
    eng::Ref<SpriteNumber> costNum_YG;
    eng::Ref<SpriteNumber> costNum_KS;
    eng::Ref<eng::Text> uiPriceTX_YG;
    eng::Ref<eng::Text> uiPriceTX_KS;
    eng::Ref<eng::Text> uiBuyTX;
    bool beVIP1 = false;
    bool beVIP3 = false;

    void OnEnable() override;

    // tier word + "，仅需" + price + "元", and "点击即为确认花费" + price + "元购买" + tier word.
    static std::string PriceText(const std::string& tierWord, float price);
    static std::string BuyText(const std::string& tierWord, float price);

    static void Register(eng::TypeBuilder<VipGold>& t);
};
