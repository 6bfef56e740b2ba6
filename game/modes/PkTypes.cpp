/*
 * Enters the PK mode's data records, its manager and four of its panels into the type registry.
 * RegisterPkTypes is the single way in and calls two local helpers, one for the records and one
 * for the manager. Each entry pairs a string name with a C++ type, and the field lists pair
 * further strings with member pointers. Nothing here creates an object or checks a configured
 * value.
 */
#include "game/modes/PkTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/modes/BattleModeManager.h"
#include "game/modes/PanelBattlePKGoal.h"
#include "game/modes/PanelMatchRival.h"
#include "game/modes/PanelPKRepairTips.h"
#include "game/modes/PanelSetNickName.h"

using namespace eng;

namespace {

// Covers GameItem and the records nested in BattleModeManager. The nested ones carry the manager's
// name as a prefix, while GameItem, declared outside it, goes without.
void RegisterRecords() {
    TypeRegistry::Register<GameItem>("GameItem", [](TypeBuilder<GameItem>& t) {
        t.field("itemType", &GameItem::itemType).field("itemNum", &GameItem::itemNum);
    });
    using M = BattleModeManager;
    // The minimum and maximum of each range are entered as separate fields. No step here checks
    // that the minimum is the smaller one, so code that reads a range cannot take that from the
    // registration.
    TypeRegistry::Register<M::MatchRivalConfig>("BattleModeManager.MatchRivalConfig",
                                                [](TypeBuilder<M::MatchRivalConfig>& t) {
                                                    using R = M::MatchRivalConfig;
                                                    // A member removed from the struct breaks the build
                                                    // at its pointer, but a wrong string still compiles.
                                                    // Both halves of a pair need attention when a member
                                                    // is renamed.
                                                    t.field("minRivalIndex", &R::minRivalIndex)
                                                        .field("maxRivalIndex", &R::maxRivalIndex)
                                                        .field("minRivalPercent", &R::minRivalPercent)
                                                        .field("maxRivalPercent", &R::maxRivalPercent)
                                                        .field("minBattlePercent", &R::minBattlePercent)
                                                        .field("maxBattlePercent", &R::maxBattlePercent);
                                                });
    TypeRegistry::Register<M::BattleRankRefreshConfig>("BattleModeManager.BattleRankRefreshConfig",
                                                       [](TypeBuilder<M::BattleRankRefreshConfig>& t) {
                                                           using R = M::BattleRankRefreshConfig;
                                                           t.field("battleRankRefreshTime", &R::battleRankRefreshTime)
                                                               .field("refreshPointAddMin", &R::refreshPointAddMin)
                                                               .field("refreshPointAddMax", &R::refreshPointAddMax);
                                                       });
    // The itemType here belongs to this record and is separate from the one in GameItem; the same
    // string can serve both because field names are listed per type.
    TypeRegistry::Register<M::RankRewardData>("BattleModeManager.RankRewardData",
                                              [](TypeBuilder<M::RankRewardData>& t) {
                                                  using R = M::RankRewardData;
                                                  t.field("minRankIndex", &R::minRankIndex)
                                                      .field("maxRankIndex", &R::maxRankIndex)
                                                      .field("itemType", &R::itemType)
                                                      .field("nums", &R::nums);
                                              });
    TypeRegistry::Register<M::ChampionShipPointConfigOnPlayer>(
        "BattleModeManager.ChampionShipPointConfigOnPlayer", [](TypeBuilder<M::ChampionShipPointConfigOnPlayer>& t) {
            using R = M::ChampionShipPointConfigOnPlayer;
            // The spelling playerPiontMin is used for both the string and the member. Correcting
            // just the string would change the name under which the field is registered, so
            // anything that looks it up by the old name would miss it.
            t.field("playerPiontMin", &R::playerPiontMin)
                .field("playerPointMax", &R::playerPointMax)
                .field("championshipPointBase", &R::championshipPointBase)
                .field("pointMinFlagRange", &R::pointMinFlagRange)
                .field("pointMaxFlagRange", &R::pointMaxFlagRange)
                .field("pointSubtractMin", &R::pointSubtractMin)
                .field("pointSubtractMax", &R::pointSubtractMax);
        });
    TypeRegistry::Register<M::RefreshBankPlayerNameConfig>("BattleModeManager.RefreshBankPlayerNameConfig",
                                                           [](TypeBuilder<M::RefreshBankPlayerNameConfig>& t) {
                                                               using R = M::RefreshBankPlayerNameConfig;
                                                               t.field("beRefresh", &R::beRefresh)
                                                                   .field("beCreateNew", &R::beCreateNew)
                                                                   .field("rankMinIndex", &R::rankMinIndex)
                                                                   .field("rankMaxIndex", &R::rankMaxIndex)
                                                                   .field("changeRange", &R::changeRange);
                                                           });
    TypeRegistry::Register<M::BattleAttackConfig>(
        "BattleModeManager.BattleAttackConfig", [](TypeBuilder<M::BattleAttackConfig>& t) {
            using R = M::BattleAttackConfig;
            t.field("autoAttackIntervalTime", &R::autoAttackIntervalTime)
                .field("autoAttackDamageValue", &R::autoAttackDamageValue)
                .field("selfAttackIntervalTime", &R::selfAttackIntervalTime)
                .field("selfAttackValue", &R::selfAttackValue)
                .field("selfAttackShowValue", &R::selfAttackShowValue)
                .field("specialAttackIntervalTimeMin", &R::specialAttackIntervalTimeMin)
                .field("specialAttackIntervalTimeMax", &R::specialAttackIntervalTimeMax)
                .field("deadAniTime", &R::deadAniTime);
        });
    TypeRegistry::Register<M::RivalAttackConfig>(
        "BattleModeManager.RivalAttackConfig", [](TypeBuilder<M::RivalAttackConfig>& t) {
            // Here too the string attactValue follows the member's own spelling, so the two have
            // to change together.
            t.field("index", &M::RivalAttackConfig::index).field("attactValue", &M::RivalAttackConfig::attactValue);
        });
    TypeRegistry::Register<M::RivalAttackOnTimeConfig>(
        "BattleModeManager.RivalAttackOnTimeConfig", [](TypeBuilder<M::RivalAttackOnTimeConfig>& t) {
            using R = M::RivalAttackOnTimeConfig;
            // One row ties a span from pkNumMin to pkNumMax to a single attackPKValue.
            t.field("pkNumMin", &R::pkNumMin).field("pkNumMax", &R::pkNumMax).field("attackPKValue", &R::attackPKValue);
        });
}

// The manager's entry holds methods as well as fields. The methods are listed by bare pointers
// such as &M::GetRival, so adding an overload of one of them would make its pointer ambiguous and
// call for a cast here.
void RegisterManager() {
    TypeRegistry::Register<BattleModeManager>("BattleModeManager", [](TypeBuilder<BattleModeManager>& t) {
        using M = BattleModeManager;
        // Lists the settings from battle timing to rewards and rankings. Several fields carry the
        // names of the records above, such as matchRivalConfig and rankRewardData, so a new record
        // used by the manager needs an entry in both helpers.
        t.field("maxBattleTime", &M::maxBattleTime)
            .field("battleStartWaiteTime", &M::battleStartWaiteTime)
            .field("battleDownTime", &M::battleDownTime)
            .field("battleEnterDis", &M::battleEnterDis)
            .field("battleObjEnterSpeed", &M::battleObjEnterSpeed)
            .field("battleJudgeAwaySpeed", &M::battleJudgeAwaySpeed)
            .field("pkHurtACInterTime", &M::pkHurtACInterTime)
            .field("selfAttackEffectInterTime", &M::selfAttackEffectInterTime)
            .field("attackFaceAniIntervalTime", &M::attackFaceAniIntervalTime)
            .field("attackAndHurtFaceAniTime", &M::attackAndHurtFaceAniTime)
            .field("pkSuccessReward", &M::pkSuccessReward)
            .field("pkFailReward", &M::pkFailReward)
            .field("matchRivalConfig", &M::matchRivalConfig)
            .field("battleRankNum", &M::battleRankNum)
            .field("battleAttackConfig", &M::battleAttackConfig)
            .field("rivalAttackConfig", &M::rivalAttackConfig)
            .field("rivalAttackOnTimeConfig", &M::rivalAttackOnTimeConfig)
            .field("battleRankRefreshConfig", &M::battleRankRefreshConfig)
            .field("rankRewardData", &M::rankRewardData)
            .field("pointConfigOnPlayer", &M::pointConfigOnPlayer)
            .field("refreshBankPlayerNameTime", &M::refreshBankPlayerNameTime)
            .field("refreshBankPlayerName", &M::refreshBankPlayerName)
            .method("InitManager", &M::InitManager)
            .method("GetRival", &M::GetRival)
            .method("ClearRivalData", &M::ClearRivalData)
            .method("GetRankRewardData", &M::GetRankRewardData);
    });
}

} // namespace

// The fighters, the judge and the result panels are entered by RegisterPkBattleTypes instead, so a
// program that needs the whole mode has to call both functions.
void RegisterPkTypes() {
    // The records go first, so they are already registered by the time the manager's own entry is
    // made.
    RegisterRecords();
    RegisterManager();
    TypeRegistry::Register<PanelBattlePKGoal>("PanelBattlePKGoal");
    TypeRegistry::Register<PanelMatchRival>("PanelMatchRival");
    // The string equals the panel's panelName constant but is written out separately, so a change
    // to one does not reach the other. Its fields are not listed here, as the class declares a
    // static Register of its own.
    TypeRegistry::Register<PanelSetNickName>("PanelSetNickName");
    TypeRegistry::Register<PanelPKRepairTips>("PanelPKRepairTips");
}
