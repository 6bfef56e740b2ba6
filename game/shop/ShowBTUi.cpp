/*
 * Picks which groups of objects to show each time the component is enabled, from its own two flags
 * and the current TarvicManager settings. OnEnable hides every group first, so each branch only
 * has to show what it wants.
 */
#include "game/shop/ShowBTUi.h"

#include "engine/core/TypeBuilder.h"
#include "game/services/TarvicManager.h"
#include "game/shop/GiftPackCommon.h"

void ShowBTUi::Register(eng::TypeBuilder<ShowBTUi>& t) {
    t.field("beGiftBox", &ShowBTUi::beGiftBox)
        .field("beSmallGift", &ShowBTUi::beSmallGift)
        .field("YG_UITF", &ShowBTUi::YG_UITF)
        .field("KS_UITF", &ShowBTUi::KS_UITF)
        .field("YL_UITF", &ShowBTUi::YL_UITF)
        .field("UITF_GET_BWC_Nomal", &ShowBTUi::UITF_GET_BWC_Nomal)
        .field("UITF_GET_BWC", &ShowBTUi::UITF_GET_BWC);
}

void ShowBTUi::OnEnable() {
    for (auto* list : {&YG_UITF, &KS_UITF, &YL_UITF, &UITF_GET_BWC_Nomal, &UITF_GET_BWC})
        GiftPackCommon::ShowAll(*list, false);
    const TarvicManager* tarvic = TarvicManager::self;
    if (beSmallGift) {
        const int small = tarvic ? tarvic->SmallBtUI : 0;
        // Without a manager, or with a value other than 1 or 2, YG_UITF is shown.
        GiftPackCommon::ShowAll(small == 2 ? YL_UITF : small == 1 ? KS_UITF : YG_UITF, true);
        return;
    }
    const bool bwc = tarvic && tarvic->beGetBWC;
    const bool btUi = tarvic && tarvic->ShowBtUI;
    // KS_UITF needs ShowBtUI on; a gift box with beGetBWC set still gets YG_UITF.
    GiftPackCommon::ShowAll(!btUi || (beGiftBox && bwc) ? YG_UITF : KS_UITF, true);
    if (bwc) {
        GiftPackCommon::ShowAll(UITF_GET_BWC, true);
        GiftPackCommon::ShowAll(UITF_GET_BWC_Nomal, false);
    } else if (!beGiftBox) {
        GiftPackCommon::ShowAll(UITF_GET_BWC, false);
        GiftPackCommon::ShowAll(UITF_GET_BWC_Nomal, true);
    }
}
