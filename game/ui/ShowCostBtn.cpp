/*
 * Shows a price by hiding all cost groups and then turning on the one that fits the cost kind,
 * with its amount filled in. setShowBtn and SetCostText both start from hideBtn, so a price and
 * the free text replace each other and the last call wins. Debris and ticket kinds share one group
 * and differ only in the picture.
 */
#include "game/ui/ShowCostBtn.h"

#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Sprite.h"

#include <vector>

using namespace eng;

namespace {

void Show(const Ref<Transform>& tf, bool show) {
    if (Transform* t = tf.get()) t->gameObject().SetActive(show);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->text = value;
}

// Gives an empty string for a null list or an index past its end, so a short picture table does
// not stop the price from being shown.
std::string Picture(const std::vector<std::string>* pictures, size_t index) {
    if (!pictures || index >= pictures->size()) return {};
    return (*pictures)[index];
}

} // namespace

void ShowCostBtn::hideBtn() {
    Show(costCoinsTF, false);
    Show(costDiamondTF, false);
    Show(costRMBTF, false);
    Show(costDebrisTF, false);
    if (Text* t = costTX.get()) t->gameObject().SetActive(false);
}

void ShowCostBtn::SetCostText(const std::string& tx) {
    hideBtn();
    if (Text* t = costTX.get()) {
        t->gameObject().SetActive(true);
        t->text = tx;
    }
}

// Leaves the other groups as they are; setShowBtn has hidden them before it gets here.
void ShowCostBtn::ShowDebris(const std::string& sprite, int costnum) {
    Show(costDebrisTF, true);
    if (Image* img = debrisImg.get()) img->sprite = AssetRef<Sprite>(sprite);
    SetText(costDebrisNum, std::to_string(costnum));
}

void ShowCostBtn::setShowBtn(Constant::T_IitemType costtype, int costnum) {
    using T = Constant::T_IitemType;
    hideBtn();
    Constant* constant = Constant::self;
    // Without a Constant instance both lists are null; the debris group then still shows its
    // amount, with an empty sprite reference.
    const std::vector<std::string>* tanks = constant ? &constant->tankDebrisImg : nullptr;
    const std::vector<std::string>* planes = constant ? &constant->planeDebrisImg : nullptr;
    switch (costtype) {
    case T::Coins:
        Show(costCoinsTF, true);
        SetText(costCoinsNum, std::to_string(costnum));
        break;
    case T::Diamonds:
        Show(costDiamondTF, true);
        SetText(costDiamondNum, std::to_string(costnum));
        break;
    case T::RMB:
        Show(costRMBTF, true);
        // This amount is drawn with digit pictures through SpriteNumber, unlike the other groups,
        // which write text.
        if (SpriteNumber* n = costRMBNum.get()) n->setNumber(costnum);
        break;
    // Role1 kinds read the tank list and Role2 kinds the plane list, at one less than the second
    // number in the name: Debris_Role1_3_TTC takes element 2.
    case T::Debris_Role1_3_TTC:
        ShowDebris(Picture(tanks, 2), costnum);
        break;
    case T::Debris_Role1_4_ZDC:
        ShowDebris(Picture(tanks, 3), costnum);
        break;
    case T::Debris_Role2_3_ZCJ:
        ShowDebris(Picture(planes, 2), costnum);
        break;
    case T::Debris_Role2_4_WLJ:
        ShowDebris(Picture(planes, 3), costnum);
        break;
    // These three borrow the debris group, but their picture comes from GetItemIcon instead of the
    // debris lists.
    case T::抽奖券_普通:
    case T::抽奖券_特殊:
    case T::抽奖券_大抽奖:
        ShowDebris(constant ? constant->GetItemIcon(costtype) : std::string(), costnum);
        break;
    // Nothing is turned on here, so the button stays without a price after the hideBtn above.
    default:
        break;
    }
}

void ShowCostBtn::Register(TypeBuilder<ShowCostBtn>& t) {
    t.field("costCoinsTF", &ShowCostBtn::costCoinsTF)
        .field("costCoinsNum", &ShowCostBtn::costCoinsNum)
        .field("costDiamondTF", &ShowCostBtn::costDiamondTF)
        .field("costDiamondNum", &ShowCostBtn::costDiamondNum)
        .field("costRMBTF", &ShowCostBtn::costRMBTF)
        .field("costRMBNum", &ShowCostBtn::costRMBNum)
        .field("costDebrisTF", &ShowCostBtn::costDebrisTF)
        .field("debrisImg", &ShowCostBtn::debrisImg)
        .field("costDebrisNum", &ShowCostBtn::costDebrisNum)
        .field("costTX", &ShowCostBtn::costTX);
}
