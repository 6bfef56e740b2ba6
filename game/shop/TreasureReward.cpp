/*
 * Fills a row of display slots with randomly drawn rewards. getTreasureReward hides every slot,
 * then shows up to the requested number and lets RowForRoll choose a data row for each from its
 * own roll.
 */
#include "game/shop/TreasureReward.h"

#include "engine/core/Random.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

using namespace eng;
using Kind = Constant::T_IitemType;

void TreasureReward::RewardDatasItem::Register(TypeBuilder<RewardDatasItem>& t) {
    t.field("rewardType", &RewardDatasItem::rewardType)
        .field("rewardNums", &RewardDatasItem::rewardNums)
        .field("rate", &RewardDatasItem::rate)
        .field("beGet", &RewardDatasItem::beGet);
}

void TreasureReward::Register(TypeBuilder<TreasureReward>& t) {
    t.field("rewardItems", &TreasureReward::rewardItems)
        .field("rewardDatas", &TreasureReward::rewardDatas)
        .method("BtnBack", &TreasureReward::BtnBack);
}

// Walks a running total that starts at 1 and returns the first usable row reaching the roll. Rates
// 30, 20, 50 give totals 31, 51, 101, so roll 31 picks row 0 and roll 32 row 1. A row marked beGet
// still adds its rate, passing its share to the next usable row.
int TreasureReward::RowForRoll(const std::vector<RewardDatasItem>& rows, int roll) {
    long long sum = 1;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const RewardDatasItem& row = rows[i];
        sum += row.rate;
        if (sum >= roll && row.rate != 0 && !row.beGet) return i;
    }
    return -1;
}

void TreasureReward::getTreasureReward(int count) {
    for (const Ref<GameObject>& slot : rewardItems)
        if (GameObject* g = slot.get()) g->SetActive(false);
    for (RewardDatasItem& row : rewardDatas)
        row.beGet = false;
    for (int i = 0; i < count && i < static_cast<int>(rewardItems.size()); ++i) {
        GameObject* slot = rewardItems[i].get();
        if (!slot) continue;
        slot->SetActive(true);
        const int row = RowForRoll(rewardDatas, Random::Range(1, 100));
        // Happens when the rates add up to less than the roll needs.
        if (row < 0) continue;
        const RewardDatasItem& r = rewardDatas[row];
        Transform& t = slot->transform();
        if (t.childCount() > 0)
            if (Text* name = t.GetChild(0)->gameObject().GetComponent<Text>())
                name->text = r.rewardType == Kind::Coins ? "金币X" : r.rewardType == Kind::Enargy ? "体力X" : "钻石X";
        if (t.childCount() > 1)
            if (Text* num = t.GetChild(1)->gameObject().GetComponent<Text>()) num->text = std::to_string(r.rewardNums);
    }
}

void TreasureReward::BtnBack() {
    gameObject().SetActive(false);
}
