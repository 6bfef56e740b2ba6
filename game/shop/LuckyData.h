#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Constant.h"

#include <vector>

// The treasure hunt's tables: what each kind of draw costs and pays, and the weighted reward lists.
class LuckyData : public eng::Behaviour {
public:
    struct CostLuckyDatas {
        Constant::T_IitemType costType = Constant::T_IitemType::抽奖券_普通;
        int findNums = 1; // rewards per draw
        int costNums = 1;

        static void Register(eng::TypeBuilder<CostLuckyDatas>& t);
    };
    struct RewardDatas {
        Constant::T_IitemType rewardType = Constant::T_IitemType::Coins;
        int rewardNums = 0;
        int percent = 0; // weight

        static void Register(eng::TypeBuilder<RewardDatas>& t);
    };

    static LuckyData* self;

    // Entry 0 the normal hunt, entry 1 the special hunt.
    std::vector<CostLuckyDatas> costLuckyDatas;
    std::vector<RewardDatas> nomalRewardDatas;
    std::vector<RewardDatas> specialRewardDatas;
    // At least two entries; the special hunt's fixed slot takes one of the first two.
    std::vector<RewardDatas> fixRewardDatas;

    // The kind's cost entry; a default one (logged) for a kind the table lacks.
    const CostLuckyDatas& Cost(int kind) const;
    // The entry whose running sum of weights first exceeds roll; entry 0 when none does. Empty list: null.
    static const RewardDatas* Pick(const std::vector<RewardDatas>& list, int roll);
    static int WeightSum(const std::vector<RewardDatas>& list);

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<LuckyData>& t);
};
