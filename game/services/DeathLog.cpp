/*
 * Snapshots the end of a run: the caller supplies the results, while chapter, diamonds, held items
 * and the current tank are read at construction, so it must be built before those change.
 */
#include "game/services/DeathLog.h"

#include "game/core/Data.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"

DeathLog::DeathLog(int score_, int relivenum, const std::string& itemconsume, int result_, int stars, int getcoins,
                   int captertime)
    : score(score_), capterLevel(Logment::GetChapterLevel()), reviveCnt(relivenum), itemConsume(itemconsume),
      result(result_), achieveStar(stars), coinGet(getcoins), capterTime(captertime) {
    const Data* d = Data::self;
    // Without save data the record is still built, with no diamonds, no items and tank index 0.
    diamond = d ? d->saveDiamond : 0;
    itemHave = d ? d->GetPlayerHasItems(false) : std::string();
    const int tank = d ? d->curPlayerI : 0;
    const int tankId =
        static_cast<int>(LogmentMgr::GetRoleEnumType(RoleType::T_Tank, tank, LogmentMgr::RoleLogmentType::Buy));
    // Tank item 5 at level 7 gives "5_7_0_0_0_0_0_0_1".
    heroProperty = std::to_string(tankId) + "_" + std::to_string(Logment::GetCurTankLevel()) + "_0_0_0_0_0_0_1";
}
