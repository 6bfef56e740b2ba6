/*
 * Works out what a finished level or duel pays, adds it to the save through Data and animates the
 * paid slots. gameItems is the shared state: a grant call fills it, GetRewardDouble pays from it
 * again and showDetials reads it to choose which slots appear. A grant therefore has to come
 * before the other two. Slots are matched by index across gameItems, rewardItems, rewardImgs,
 * rewardNums and particles, and those lists may differ in length.
 */
#include "game/garage/SettleReward.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/modes/BattleModeManager.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/shop/PanelFlowerExchange.h"

using namespace eng;

namespace {

Routine Wait(float seconds) {
    if (Data::self)
        co_await Data::self->GameDelayTime(seconds);
    else
        co_await WaitSeconds{seconds};
}

// n plus p percent of n, the percent part truncated, in 64 bits.
int WithPercent(int n, int p) {
    // For n = 250 and p = 15 the bonus is 3750 / 100 = 37, giving 287. Results outside 0 to
    // 2147483647 are cut to the nearer end.
    const long long v = static_cast<long long>(n) + static_cast<long long>(p) * n / 100;
    return v > 2147483647LL ? 2147483647 : v < 0 ? 0 : static_cast<int>(v);
}

constexpr int kCoinSlot = 0;
constexpr int kDebrisSlot = 1;
constexpr int kDiamondSlot = 2;
constexpr int kFlowerSlot = 3;

} // namespace

void SettleReward::Awake() {
    // A screen may settle before its reward block is first shown: what was filled stays.
    if (gameItems.size() < rewardItems.size()) gameItems.resize(rewardItems.size());
}

int SettleReward::GetCoinPercent() {
    const Data* d = Data::self;
    if (!d) return 0;
    // The bonuses add up rather than replace each other: tiers 1 and 3 with the card give 5 + 15 +
    // 50 = 70, and everything together gives 80.
    return (d->saveVip1 ? 5 : 0) + (d->saveVip2 ? 10 : 0) + (d->saveVip3 ? 15 : 0) + (d->beUseCardAddCoin ? 50 : 0);
}

void SettleReward::SetSlot(int i, int shownCount) {
    // Only the upper bound is tested, so callers must pass an index of 0 or more.
    if (i < static_cast<int>(rewardNums.size()))
        if (Text* t = rewardNums[i].get()) t->text = "x" + std::to_string(shownCount);
}

void SettleReward::GetRewardData() {
    Data* d = Data::self;
    const ChapterMgr* mgr = ChapterMgr::self;
    const int c = d ? d->selectChapterI : 0;
    // The grant may run before Awake, when gameItems is still empty and the loops below would pay
    // nothing.
    if (gameItems.size() < rewardItems.size()) gameItems.resize(rewardItems.size());
    for (int i = 0; i < static_cast<int>(gameItems.size()); ++i) {
        GameItem& item = gameItems[i];
        switch (i) {
        case kCoinSlot: {
            const int n = mgr ? mgr->getChapterRewardCoins(c) : 0;
            const int p = GetCoinPercent();
            item = {Constant::T_IitemType::Coins, p != 0 ? WithPercent(n, p) : n};
            break;
        }
        case kDebrisSlot:
            item = mgr ? mgr->getChapterRewardDebris(c) : GameItem{};
            // The picture depends on which fragment kind the chapter pays, so it is set here on
            // every grant.
            if (i < static_cast<int>(rewardImgs.size()) && Constant::self)
                if (Image* img = rewardImgs[i].get())
                    img->sprite = AssetRef<Sprite>(Constant::self->GetItemIcon(item.itemType));
            break;
        case kDiamondSlot:
            item = {Constant::T_IitemType::Diamonds, mgr ? mgr->getChapterRewardDiamond(c) : 0};
            break;
        case kFlowerSlot:
            item = {Constant::T_IitemType::小红花, PanelFlowerExchange::GetFlowerForEndLevel(c, false)};
            break;
        default:
            // Slots past the four known ones are emptied, so nothing left from an earlier fill is
            // paid below.
            item = GameItem{};
            break;
        }
    }
    for (int i = 0; i < static_cast<int>(gameItems.size()); ++i) {
        const GameItem& item = gameItems[i];
        if (item.itemNum <= 0) continue;
        SetSlot(i, item.itemNum);
        // Every call pays the save again, so this must run once per finished level.
        if (d) d->upateGameSaveData(item.itemType, item.itemNum);
    }
}

void SettleReward::GetRewardDataOnPK(bool success) {
    BattleModeManager* mgr = BattleModeManager::mInstance;
    hideTransform();
    // Slots that this duel does not fill must read 0, or counts from an earlier grant would be
    // shown and doubled later.
    InitGameItems();
    if (!mgr) return;
    const std::vector<GameItem>& source = success ? mgr->pkSuccessReward : mgr->pkFailReward;
    Data* d = Data::self;
    for (const GameItem& entry : source) {
        int slot = -1;
        int count = entry.itemNum;
        if (entry.itemType == Constant::T_IitemType::Coins) {
            slot = kCoinSlot;
            count = WithPercent(entry.itemNum, GetCoinPercent());
        } else if (entry.itemType == Constant::T_IitemType::Diamonds && PanelBattleSettle::successNum >= 3) {
            // Diamonds need a count of three wins, and taking them resets it, so a second diamond
            // entry in the same list is skipped.
            slot = kDiamondSlot;
            PanelBattleSettle::successNum = 0;
        }
        // Entries that are neither coins nor due diamonds still have slot -1 and are dropped here,
        // neither shown nor paid.
        if (slot < 0 || slot >= static_cast<int>(gameItems.size())) continue;
        // The stored count already includes the coin bonus, so a later doubling repeats the bonus
        // too.
        gameItems[slot] = {entry.itemType, count};
        if (count >= 1) {
            SetSlot(slot, count);
            if (d) d->upateGameSaveData(entry.itemType, count);
        }
    }
}

void SettleReward::GetRewardDouble() {
    Data* d = Data::self;
    for (int i = 0; i < static_cast<int>(gameItems.size()); ++i) {
        const GameItem& item = gameItems[i];
        if (item.itemNum <= 0) continue;
        // The label shows the total while the save receives only the second half: 50 coins paid
        // earlier become "x100" and another 50 are added. Above 1073741823 twice the count would
        // overflow an int, so the label stops at the maximum.
        SetSlot(i, item.itemNum > 1073741823 ? 2147483647 : item.itemNum * 2);
        if (d) d->upateGameSaveData(item.itemType, item.itemNum);
    }
}

void SettleReward::hideTransform() {
    for (const auto& r : rewardItems)
        if (Transform* t = r.get()) t->gameObject().SetActive(false);
    for (const auto& p : particles)
        if (GameObject* g = p.get()) g->SetActive(false);
    if (GameObject* f = flowerEffect.get()) f->SetActive(false);
}

void SettleReward::InitGameItems() {
    if (gameItems.size() < rewardItems.size()) gameItems.resize(rewardItems.size());
    for (GameItem& item : gameItems)
        item.itemNum = 0;
}

float SettleReward::showDetials() {
    hideTransform();
    // Pop-ins still waiting from an earlier call would otherwise light slots in the middle of the
    // new sequence.
    StopAllRoutines();
    float delay = 0.f;
    for (int i = 0; i < static_cast<int>(gameItems.size()) && i < static_cast<int>(rewardItems.size()); ++i) {
        if (gameItems[i].itemNum <= 0) continue;
        if (Transform* t = rewardItems[i].get()) {
            t->gameObject().SetActive(true);
            t->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        }
        StartRoutine(PopIn(i, delay));
        // Empty slots take no time. With slots 0, 2 and 3 filled the pop-ins start at 0, 0.15 and
        // 0.30 seconds, and 0.45 is returned.
        delay += 0.15f;
    }
    return delay;
}

Routine SettleReward::PopIn(int i, float delay) {
    co_await Wait(delay);
    if (i < static_cast<int>(particles.size()))
        if (GameObject* p = particles[i].get()) p->SetActive(true);
    Transform* t = i < static_cast<int>(rewardItems.size()) ? rewardItems[i].get() : nullptr;
    if (!t) co_return;
    // The slot overshoots to 1.2, dips to 0.9 and settles at 1 over 0.35 seconds; only then does
    // PoppedIn run.
    Tweens::Sequence()
        .Append(Tweens::Scale(*t, 1.2f, 0.2f))
        .Append(Tweens::Scale(*t, 0.9f, 0.1f))
        .Append(Tweens::Scale(*t, 1.f, 0.05f))
        .AppendCallback(BindLive(this, &SettleReward::PoppedIn, i))
        .SetUpdate(true);
}

void SettleReward::PoppedIn(int i) {
    const bool flower =
        i < static_cast<int>(gameItems.size()) && gameItems[i].itemType == Constant::T_IitemType::小红花;
    // Either sign is enough: the flower item in whatever slot it sits, or the flower slot whatever
    // its item type.
    if (flower || i == kFlowerSlot)
        if (GameObject* f = flowerEffect.get()) f->SetActive(true);
}

void SettleReward::Register(TypeBuilder<SettleReward>& t) {
    t.field("rewardItems", &SettleReward::rewardItems)
        .field("rewardImgs", &SettleReward::rewardImgs)
        .field("rewardNums", &SettleReward::rewardNums)
        .field("particles", &SettleReward::particles)
        .field("flowerEffect", &SettleReward::flowerEffect);
}
