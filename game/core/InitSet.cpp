/*
 * Publishes the switches through `self`, keeps their object across scene loads and registers them
 * under their names. Two of them are acted on here, in Start: showGift passes its rule text to
 * ShowGiftBox, and beClearAllData empties the saved store. The others are only held for whoever
 * asks.
 */
#include "game/core/InitSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/store/PlayerPrefs.h"
#include "game/shop/ShowGiftBox.h"

using namespace eng;

InitSet* InitSet::self = nullptr;

void InitSet::Awake() {
    self = this;
    Object::DontDestroyOnLoad(&gameObject());
}

void InitSet::Start() {
    // The rules go in before the wipe, so they stand even on a cleared store.
    if (showGift) ShowGiftBox::GetShowGiftBoxData(showGiftStr);
    // ItemManager reads the saved counts in its own Start, so a wipe that came after it would
    // leave the old counts in memory, to be written back with the next change.
    if (beClearAllData) PlayerPrefs::DeleteAll();
}

void InitSet::OnDestroy() {
    if (self == this) self = nullptr;
}

// The order of -900 puts this object ahead of ItemManager at -600, which needs `self` to choose
// its table.
void InitSet::Register(TypeBuilder<InitSet>& t) {
    t.field("beClearAllData", &InitSet::beClearAllData)
        .field("setChapter", &InitSet::setChapter)
        .field("setChapterI", &InitSet::setChapterI)
        .field("passAllChapter", &InitSet::passAllChapter)
        .field("beCancleTeach", &InitSet::beCancleTeach)
        .field("beCancleDialog", &InitSet::beCancleDialog)
        .field("beUnTryRole", &InitSet::beUnTryRole)
        .field("popUpPayment", &InitSet::popUpPayment)
        .field("beTestGiftInShop", &InitSet::beTestGiftInShop)
        .field("beTestBWC", &InitSet::beTestBWC)
        .field("beCloseBWC", &InitSet::beCloseBWC)
        .field("beShowLabourDay", &InitSet::beShowLabourDay)
        .field("showGift", &InitSet::showGift)
        .field("showGiftStr", &InitSet::showGiftStr)
        .field("BeDisappearLottery", &InitSet::BeDisappearLottery)
        .field("beDisappear001", &InitSet::beDisappear001)
        .field("beDisappearEndLess", &InitSet::beDisappearEndLess)
        .field("LimitLuckNum", &InitSet::LimitLuckNum)
        .field("beNewADVersion", &InitSet::beNewADVersion)
        .field("showLog", &InitSet::showLog)
        .field("buildChannel", &InitSet::buildChannel)
        .field("versionType", &InitSet::versionType)
        .field("beInter", &InitSet::beInter)
        .field("beTestRankReward", &InitSet::beTestRankReward)
        .order(-900);
}
