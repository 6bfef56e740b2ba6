/*
 * Holds the treasure hunt's tables and does the weighted draw over them. Awake publishes the
 * instance through self and logs tables that are too short. A draw is meant to take WeightSum of a
 * list, roll below it and pass the roll to Pick.
 */
#include "game/shop/LuckyData.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"

#include <climits>

using namespace eng;

LuckyData* LuckyData::self = nullptr;

void LuckyData::CostLuckyDatas::Register(TypeBuilder<CostLuckyDatas>& t) {
    t.field("costType", &CostLuckyDatas::costType)
        .field("findNums", &CostLuckyDatas::findNums)
        .field("costNums", &CostLuckyDatas::costNums);
}

void LuckyData::RewardDatas::Register(TypeBuilder<RewardDatas>& t) {
    t.field("rewardType", &RewardDatas::rewardType)
        .field("rewardNums", &RewardDatas::rewardNums)
        .field("percent", &RewardDatas::percent);
}

void LuckyData::Register(TypeBuilder<LuckyData>& t) {
    t.field("costLuckyDatas", &LuckyData::costLuckyDatas)
        .field("nomalRewardDatas", &LuckyData::nomalRewardDatas)
        .field("specialRewardDatas", &LuckyData::specialRewardDatas)
        .field("fixRewardDatas", &LuckyData::fixRewardDatas);
}

void LuckyData::Awake() {
    self = this;
    if (costLuckyDatas.size() < 2) Log::Error("LuckyData: costLuckyDatas needs the normal and the special hunt");
    if (fixRewardDatas.size() < 2) Log::Error("LuckyData: fixRewardDatas needs at least two entries");
}

void LuckyData::OnDestroy() {
    // The check keeps an older instance from clearing the pointer of a newer one.
    if (self == this) self = nullptr;
}

const LuckyData::CostLuckyDatas& LuckyData::Cost(int kind) const {
    // Static, so the returned reference stays valid after the call. Its defaults are one reward
    // for one normal ticket.
    static const CostLuckyDatas missing{};
    if (kind >= 0 && kind < static_cast<int>(costLuckyDatas.size())) return costLuckyDatas[kind];
    Log::Error("LuckyData: no cost entry for treasure kind ", kind);
    return missing;
}

int LuckyData::WeightSum(const std::vector<RewardDatas>& list) {
    // Summed in 64 bits and capped at INT_MAX, so large weights cannot wrap to a negative total.
    long long sum = 0;
    for (const RewardDatas& r : list)
        sum += r.percent;
    return static_cast<int>(std::min<long long>(sum, INT_MAX));
}

const LuckyData::RewardDatas* LuckyData::Pick(const std::vector<RewardDatas>& list, int roll) {
    if (list.empty()) return nullptr;
    long long sum = 0;
    for (const RewardDatas& r : list) {
        sum += r.percent;
        // With weights 10, 30 and 60, rolls 0 to 9 take the first entry, 10 to 39 the second and
        // 40 to 99 the third. A roll of 100 passes them all and falls back to the first. The
        // pointer refers into the list and lasts as long as its elements do.
        if (sum > roll) return &r;
    }
    return &list.front();
}
