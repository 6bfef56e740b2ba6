#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Constant.h"

#include <vector>

// An older reward view: fills its slots from weighted rows for display only; it grants nothing.
class TreasureReward : public eng::Behaviour {
public:
    struct RewardDatasItem {
        Constant::T_IitemType rewardType = Constant::T_IitemType::Coins;
        int rewardNums = 0;
        int rate = 0;
        bool beGet = false;

        static void Register(eng::TypeBuilder<RewardDatasItem>& t);
    };

    // Each slot: child 0 the reward's text, child 1 its count.
    std::vector<eng::Ref<eng::GameObject>> rewardItems;
    std::vector<RewardDatasItem> rewardDatas;

    void getTreasureReward(int count);
    // The row of `rows` for a roll of 1 to 99, or -1.
    static int RowForRoll(const std::vector<RewardDatasItem>& rows, int roll);
    void BtnBack();
    void BtnAgain() {}

    static void Register(eng::TypeBuilder<TreasureReward>& t);
};
