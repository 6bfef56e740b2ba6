/*
 * Writes one VIP tier's price into its digit widgets and texts whenever the label is enabled. The
 * tier chosen from the two flags supplies both the pay point and the word, so price and name can't
 * disagree.
 */
#include "game/shop/VipGold.h"

#include "engine/core/TypeBuilder.h"
#include "game/shop/PanelVip.h"
#include "game/shop/PaymentData.h"

using namespace eng;

void VipGold::Register(TypeBuilder<VipGold>& t) {
    t.field("costNum_YG", &VipGold::costNum_YG)
        .field("costNum_KS", &VipGold::costNum_KS)
        .field("uiPriceTX_YG", &VipGold::uiPriceTX_YG)
        .field("uiPriceTX_KS", &VipGold::uiPriceTX_KS)
        .field("uiBuyTX", &VipGold::uiBuyTX)
        .field("beVIP1", &VipGold::beVIP1)
        .field("beVIP3", &VipGold::beVIP3);
}

std::string VipGold::PriceText(const std::string& tierWord, float price) {
    return tierWord + "，仅需" + PaymentData::PriceText(price) + "元";
}

std::string VipGold::BuyText(const std::string& tierWord, float price) {
    return "点击即为确认花费" + PaymentData::PriceText(price) + "元购买" + tierWord;
}

void VipGold::OnEnable() {
    // Without payment data the labels keep whatever they showed before.
    if (!PaymentData::self) return;
    // beVIP1 wins if both flags are set; tier 1 is the fallback when neither is.
    const int tier = beVIP1 ? 0 : beVIP3 ? 2 : 1;
    const float price = PaymentData::GetPrice(PanelVip::TierPayPoint(tier));
    const std::string word = PanelVip::TierWord(tier);
    // The digit widgets draw whole yuan; the texts the full price that is charged.
    for (const auto* n : {&costNum_YG, &costNum_KS})
        if (SpriteNumber* s = n->get()) s->setNumber(price);
    for (const auto* tx : {&uiPriceTX_YG, &uiPriceTX_KS})
        if (Text* text = tx->get()) text->text = PriceText(word, price);
    if (Text* text = uiBuyTX.get()) text->text = BuyText(word, price);
}
