/*
 * Registers the reward features' types with the engine under fixed string names, grouped by
 * feature. One call to RegisterRewardTypes does it all, and nothing here creates a panel. The
 * names are literals separate from the C++ identifiers, so renaming a class leaves its registered
 * name as it was.
 */
#include "game/shop/RewardTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/LoginInAni.h"
#include "game/shop/LoginReward.h"
#include "game/shop/LuckyData.h"
#include "game/shop/PanelLotteryGet.h"
#include "game/shop/PanelLotteryModule.h"
#include "game/shop/PanelLucky.h"
#include "game/shop/PanelLuckyGet.h"
#include "game/shop/PanelLuckyPercent.h"
#include "game/shop/PanelLuckyVideo.h"
#include "game/shop/PanelOnlineReward.h"
#include "game/shop/PanelSevenLogin.h"
#include "game/shop/PanelShowVideo.h"
#include "game/shop/PanelTicketTips.h"
#include "game/shop/TreasureReward.h"

using namespace eng;

void RegisterRewardTypes() {
    // Seven-day login, online reward, video gift.
    TypeRegistry::Register<PanelSevenLogin::RewardDatas>("PanelSevenLogin.RewardDatas");
    // The nested RewardDatas goes in ahead of the panel that owns it; the lottery, LuckyData and
    // TreasureReward groups keep the same order.
    TypeRegistry::Register<PanelSevenLogin>("PanelSevenLogin");
    TypeRegistry::Register<LoginReward>("LoginReward");
    TypeRegistry::Register<LoginInAni>("LoginInAni");
    TypeRegistry::Register<PanelOnlineReward>("PanelOnlineReward");
    TypeRegistry::Register<PanelShowVideo>("PanelShowVideo");

    // Lottery wheel and its pop-ups.
    EnumTable<RotateState>::Set({{"None", 0},
                                 {"Reset", 1},
                                 {"Accelerate", 2},
                                 {"UniformSpeed", 3},
                                 {"SlowDown", 4},
                                 {"ReductionSpeed", 5},
                                 {"Adjust", 6},
                                 {"End", 7}});
    // The RotateState numbers above are written out, not taken from the enum, so a state added or
    // renumbered there has to be changed in that table as well.
    TypeRegistry::Register<LotteryModuleNeedItem>("LotteryModuleNeedItem");
    TypeRegistry::Register<LotteryModuleRewardItem>("LotteryModuleRewardItem");
    TypeRegistry::Register<PanelLotteryModule>("PanelLotteryModule");
    TypeRegistry::Register<PanelLotteryGet>("PanelLotteryGet");
    TypeRegistry::Register<PanelTicketTips>("PanelTicketTips");

    // Treasure hunt.
    TypeRegistry::Register<LuckyData::CostLuckyDatas>("LuckyData.CostLuckyDatas");
    // A nested type is registered with its owner's name and a dot, which keeps this RewardDatas
    // apart from the one in PanelSevenLogin.
    TypeRegistry::Register<LuckyData::RewardDatas>("LuckyData.RewardDatas");
    TypeRegistry::Register<LuckyData>("LuckyData");
    TypeRegistry::Register<PanelLucky>("PanelLucky");
    TypeRegistry::Register<PanelLuckyGet>("PanelLuckyGet");
    TypeRegistry::Register<PanelLuckyVideo>("PanelLuckyVideo");
    TypeRegistry::Register<PanelLuckyPercent>("PanelLuckyPercent");
    TypeRegistry::Register<TreasureReward::RewardDatasItem>("TreasureReward.RewardDatasItem");
    TypeRegistry::Register<TreasureReward>("TreasureReward");
}
