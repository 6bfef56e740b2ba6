/*
 * Switches two object lists whenever the component is enabled. Both are hidden first and the
 * carrier's list is shown last, so an object placed in both ends up visible.
 */
#include "game/shop/BtnLimitByLT.h"

#include "engine/core/TypeBuilder.h"
#include "game/services/TarvicManager.h"
#include "game/shop/GiftPackCommon.h"

void BtnLimitByLT::Register(eng::TypeBuilder<BtnLimitByLT>& t) {
    t.field("nomalShowList", &BtnLimitByLT::nomalShowList).field("showLimitLTList", &BtnLimitByLT::showLimitLTList);
}

void BtnLimitByLT::OnEnable() {
    GiftPackCommon::ShowAll(nomalShowList, false);
    GiftPackCommon::ShowAll(showLimitLTList, false);
    const bool unicom = TarvicManager::GetChannelID() == ChannelID::联通;
    GiftPackCommon::ShowAll(unicom ? showLimitLTList : nomalShowList, true);
}
