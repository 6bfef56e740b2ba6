/*
 * Builds a purchase record in its constructors: Fill reads the chapter progress and the catalogue
 * price, and returns the item id that goes second in the underscore-joined text. The remaining
 * numbers depend on the pay point and on which constructor is used.
 */
#include "game/services/ChargeLog.h"

#include "engine/core/Log.h"
#include "game/garage/RoleCostData.h"
#include "game/services/Logment.h"
#include "game/shop/PaymentData.h"

namespace {
bool IsRolePayPoint(int sdkId) {
    switch (sdkId) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 16:
    case 19:
        return true;
    default:
        return false;
    }
}

std::string Join(std::initializer_list<int> parts) {
    std::string out;
    for (int p : parts) {
        // Once the first number is written the text is no longer empty, so separators fall only
        // between numbers.
        if (!out.empty()) out += "_";
        out += std::to_string(p);
    }
    return out;
}
} // namespace

ChargeLog::ChargeLog(int SdkId, int level_) : sdkId(SdkId), level(level_) {
    const int id = Fill();
    // With item id 12, level 4 and tank level 7, a role pay point gives "1_12_1_0_1_1" and another
    // gives "1_12_4_0_7_1".
    consumeItem =
        IsRolePayPoint(SdkId) ? Join({1, id, 1, 0, 1, 1}) : Join({1, id, level, 0, Logment::GetCurTankLevel(), 1});
}

ChargeLog::ChargeLog(int SdkId, int level_, LogmentItemEnum itemenum)
    : sdkId(SdkId), level(level_), itemEnum(itemenum) {
    const int id = Fill();
    // The one-click maximum level reports the level it reaches.
    const int x = SdkId == 10 ? (RoleCostData::self ? RoleCostData::self->MaxLevel : 0) : Logment::GetCurTankLevel();
    consumeItem = Join({1, id, level, static_cast<int>(itemenum), x, 1});
}

int ChargeLog::Fill() {
    capterLevel = Logment::GetChapterLevel();
    capterMaxLevel = Logment::GetChapterMaxLevel();
    const PaymentItem* entry = PaymentData::Find(sdkId);
    if (!entry) {
        // The server's discount may name a pay point of its own; the record still goes out.
        eng::Log::Warning("ChargeLog: pay point ", sdkId, " is not in the catalogue; its price is sent as 0");
        return 0;
    }
    chargeCnt = entry->Price;
    return entry->itemID;
}
