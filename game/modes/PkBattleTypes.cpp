/*
 * Enters the PK duel's types into the type registry, each under a string name. The two rank panel
 * records get their field lists right here through a callback. The behaviours and panels after
 * them are entered by name alone.
 */
#include "game/modes/PkBattleTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/modes/BattleJudge.h"
#include "game/modes/BattleMode.h"
#include "game/modes/BattleObject.h"
#include "game/modes/PanelBattlePlay.h"
#include "game/modes/PanelBattleRank.h"
#include "game/modes/PanelBattleSettle.h"
#include "game/modes/PkDownCountAni.h"

using namespace eng;

void RegisterPkBattleTypes() {
    // The prefix with the owning panel's name keeps this nested record apart from a RankItem
    // nested in another class.
    TypeRegistry::Register<PanelBattleRank::RankItem>("PanelBattleRank.RankItem",
                                                      [](TypeBuilder<PanelBattleRank::RankItem>& t) {
                                                          using R = PanelBattleRank::RankItem;
                                                          // The compiler checks the member pointer but not the
                                                          // string beside it, so renaming a member means
                                                          // changing both by hand.
                                                          t.field("rankItem", &R::rankItem)
                                                              .field("num", &R::num)
                                                              .field("numRank", &R::numRank)
                                                              .field("name", &R::name)
                                                              .field("championshipPoints", &R::championshipPoints);
                                                      });
    TypeRegistry::Register<PanelBattleRank::RankReward>("PanelBattleRank.RankReward",
                                                        [](TypeBuilder<PanelBattleRank::RankReward>& t) {
                                                            using R = PanelBattleRank::RankReward;
                                                            t.field("rewardItem", &R::rewardItem)
                                                                .field("numRange", &R::numRange)
                                                                .field("reward", &R::reward)
                                                                .field("rewardImg", &R::rewardImg);
                                                        });
    // No field list is passed from here on; PkDownCountAni, for one, names its fields in its own
    // static Register function.
    TypeRegistry::Register<BattleMode>("BattleMode");
    TypeRegistry::Register<BattleObject>("BattleObject");
    TypeRegistry::Register<BattleJudge>("BattleJudge");
    TypeRegistry::Register<PkDownCountAni>("PkDownCountAni");
    TypeRegistry::Register<PanelBattlePlay>("PanelBattlePlay");
    TypeRegistry::Register<PanelBattleSettle>("PanelBattleSettle");
    TypeRegistry::Register<PanelBattleRank>("PanelBattleRank");
}
