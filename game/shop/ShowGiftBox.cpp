/*
 * Turns a rule text into rows of numbers and, when a moment in the game asks for a push, acts on
 * at most one of them. GetShowGiftBoxData replaces the table; beShowGiftBox filters it by moment,
 * remaining count, dice roll and eligibility, then hands the cheapest pack's kind to openGiftBox,
 * which opens the panel and writes the page record. The table, its loaded flag and the call log
 * are static, so they are shared by every caller and outlive any scene object. Nothing is pushed
 * until a text has been parsed. Counts are lowered in the table itself, so parsing the same text
 * again restores them.
 */
#include "game/shop/ShowGiftBox.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Data.h"
#include "game/core/InitSet.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/OppoInit.h"
#include "game/services/PageLog.h"
#include "game/services/TarvicManager.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PanelDynamicGift.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftRole2ZY_001.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelVip.h"
#include "game/shop/PanelVip_Diamond.h"
#include "game/shop/PanelVip_Gold.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/shop/PaymentData.h"

#include <cctype>
#include <charconv>
#include <optional>

using eng::Log;
using K = GiftBoxEnum;

bool ShowGiftBox::hasShowGiftBox = false;
std::vector<std::vector<int>> ShowGiftBox::showGiftBoxData;
std::string ShowGiftBox::dd = "sdfsd";
std::string ShowGiftBox::lastRuleData;
int ShowGiftBox::ruleDataCalls = 0;
std::vector<GiftBoxPathEnum> ShowGiftBox::pushCalls;

namespace {

// An exclusive bound: the search for the lowest price starts here, so a pack at exactly 50 is not
// pushed while one at 49.9 can be.
constexpr float kBestPriceLimit = 50.f;
// Caps the log of push requests, which would otherwise grow for as long as the game runs.
constexpr size_t kKeptPushCalls = 1024;

// Keeps empty pieces, so the result has at least one element: "1__3" split at '_' gives "1", ""
// and "3", and an empty text gives one empty piece.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// A whole number, blanks around it allowed; nothing for anything else (also out of int range).
std::optional<int> WholeNumber(const std::string& field) {
    size_t b = 0, e = field.size();
    // The cast matters because isspace is undefined for negative values, which a plain char can
    // hold for bytes of non-ASCII text.
    while (b < e && std::isspace(static_cast<unsigned char>(field[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(field[e - 1])))
        --e;
    if (b == e) return std::nullopt;
    int v = 0;
    const char* first = field.data() + b;
    const char* last = field.data() + e;
    // from_chars accepts a leading minus but not a plus, so the plus is stepped over by hand. A
    // lone "+" then leaves an empty range and is rejected below.
    if (*first == '+') ++first;
    auto [p, ec] = std::from_chars(first, last, v);
    // Checking the end pointer rejects trailing characters: "12a" parses as 12 but stops at the
    // 'a'. A number too large for int is reported through ec.
    if (ec != std::errc() || p != last) return std::nullopt;
    return v;
}

// A missing record counts as not owned, and so does one whose level is still 0. The index is one
// lower than the number in the kind's name: Gift_Role1_4 asks for 3.
bool Owned(RoleType type, int roleI) {
    Data* d = Data::self;
    const Data::SavePlayer* rec = d ? d->GetSavePlayer(type, roleI) : nullptr;
    return rec && rec->level >= 1;
}

// Without a TarvicManager the answer is false, so pushes stay allowed.
bool NoPushChannel() {
    return TarvicManager::self && TarvicManager::self->JudgeChannel();
}

void TryRole(RoleType type, int roleI) {
    PanelTryUseRole::OpenPanel(type, roleI, true, false, nullptr, false);
}

} // namespace

// Restores the starting values of the static definitions above; a static added there needs its
// line here too.
void ShowGiftBox::Reset() {
    hasShowGiftBox = false;
    showGiftBoxData.clear();
    dd = "sdfsd";
    lastRuleData.clear();
    ruleDataCalls = 0;
    pushCalls.clear();
}

// The rows are built in a local table and moved over at the end, so the old rules stay whole while
// the text is parsed. One bad field costs only its own entry: "1_2_50_3,x_2_50_1" gives {1, 2, 50,
// 3} and an empty row.
void ShowGiftBox::GetShowGiftBoxData(const std::string& data) {
    dd = data;
    lastRuleData = data;
    ++ruleDataCalls;
    std::vector<std::vector<int>> rules;
    for (const std::string& entry : Split(data, ',')) {
        std::vector<int> rule;
        if (entry.find('_') != std::string::npos) {
            for (const std::string& field : Split(entry, '_')) {
                const std::optional<int> v = WholeNumber(field);
                if (!v) {
                    Log::Error("ShowGiftBox: gift rule \"", entry, "\" has the field \"", field,
                               "\", not a whole number; the rule is left out");
                    // Drops the fields already read, so that half a rule can't be mistaken for a
                    // short one.
                    rule.clear();
                    break;
                }
                rule.push_back(*v);
            }
        } else if (!entry.empty()) {
            Log::Warning("ShowGiftBox: gift rule \"", entry, "\" has no fields; left out");
        }
        // Rejected and blank entries still add an empty row, which keeps row positions equal to
        // entry positions. The number of fields isn't checked here; the readers skip rows with
        // fewer than four.
        rules.push_back(std::move(rule));
    }
    showGiftBoxData = std::move(rules);
    hasShowGiftBox = true;
}

// Without Data no kind is eligible. For most kinds the test is that the player doesn't have the
// content yet.
bool ShowGiftBox::IsEligible(GiftBoxEnum kind) {
    const Data* d = Data::self;
    if (!d) return false;
    switch (kind) {
    case K::Gift_VIP1:
        return !d->saveVip1;
    case K::Gift_VIP2:
        return !d->saveVip2;
    case K::Gift_VIP_ALL:
        // Stays on offer while either of the two tiers is missing, so owning just one doesn't end
        // it.
        return !d->saveVip1 || !d->saveVip2;
    case K::Gift_CJHT:
        return !PanelGiftRole1CJ::CheckBuy();
    case K::Gift_WDXR:
        return !PanelGiftRole2WD::CheckBuy();
    case K::Gift_VSTLW:
        return !d->saveBuyGiftVSTLW;
    case K::Gift_Role1_4:
        return !Owned(RoleType::T_Tank, 3);
    case K::Gift_Role1_5:
        return !Owned(RoleType::T_Tank, 4);
    case K::Gift_Role2_4:
        return !Owned(RoleType::T_Plane, 3);
    case K::Gift_Role2_5:
        return !Owned(RoleType::T_Plane, 4);
    case K::Gift_YSQ:
        // Has no purchase to check, but beShowGiftBox passes over this kind before it asks.
        return true;
    case K::Gift_Role1_3:
        return !Owned(RoleType::T_Tank, 2);
    case K::Gift_Month:
        return PanelBuyMonth::BeShowBuyMonthGift && !PanelBuyMonth::beBuyMonthGift;
    case K::Gift_Role1_6:
        return !Owned(RoleType::T_Tank, 5);
    case K::Gift_VIP3:
        return !d->saveVip3;
    case K::Gift_Role1_7:
        return !Owned(RoleType::T_Tank, 6);
    case K::Gift_Role2_6:
        return !Owned(RoleType::T_Plane, 5);
    case K::黄金荣耀降临礼包:
        return !PanelGiftSpecialGold::CheckBuy();
    case K::Tumbry支援礼包:
        return !d->saveBuyGift_001;
    default:
        return false;
    }
}

// The result is used only to look up a price for the comparison; the purchase itself belongs to
// the panel. A new kind needs a case here and in both IsEligible and openGiftBox, or it won't be
// pushed properly.
int ShowGiftBox::PricePayPoint(GiftBoxEnum kind) {
    switch (kind) {
    case K::Gift_VIP1:
        return PaymentData::SDKId_VIP1;
    case K::Gift_VIP2:
    // Gift_VIP_ALL has no price of its own here and competes with that of VIP2.
    case K::Gift_VIP_ALL:
        return PaymentData::SDKId_VIP2;
    case K::Gift_CJHT:
        return PaymentData::SDKId_Gift_CJHT_30;
    case K::Gift_WDXR:
        return PaymentData::SDKId_Gift_WDBS_30;
    case K::Gift_VSTLW:
        return PaymentData::SDKId_Gift_VSTLW_01;
    case K::Gift_Role1_4:
        return PaymentData::SDKId_Tank4;
    case K::Gift_Role1_5:
        return PaymentData::SDKId_Tank5;
    case K::Gift_Role2_4:
        return PaymentData::SDKId_Plane4;
    case K::Gift_Role2_5:
        return PaymentData::SDKId_Plane5;
    case K::Gift_YSQ:
        return PaymentData::SDKId_Gift_YSQ_20;
    case K::Gift_Role1_3:
        return PaymentData::SDKId_Tank3;
    case K::Gift_Month:
        return PaymentData::SDKId_Month;
    case K::Gift_Role1_6:
        return PaymentData::SDKId_Tank6;
    case K::Gift_VIP3:
        return PaymentData::SDKId_VIP3;
    case K::Gift_Role1_7:
        return PaymentData::SDKId_Tank7;
    case K::Gift_Role2_6:
        return PaymentData::SDKId_Plane6;
    case K::黄金荣耀降临礼包:
        return PaymentData::SDKId_Gift_HJRYJL_30;
    case K::Tumbry支援礼包:
        return PaymentData::SDKID_Pay001;
    default:
        return 0;
    }
}

bool ShowGiftBox::beShowGiftBox(GiftBoxPathEnum pathenum) {
    // The request is logged before any check, so refused pushes are recorded too. At the cap the
    // oldest one makes room.
    if (pushCalls.size() >= kKeptPushCalls) pushCalls.erase(pushCalls.begin());
    pushCalls.push_back(pathenum);
    if (!hasShowGiftBox || NoPushChannel()) return false;
    float bestPrice = kBestPriceLimit;
    // The table's size stands for "nothing found yet"; it is never a valid index, and the loop
    // doesn't resize the table.
    size_t best = showGiftBoxData.size();
    for (size_t i = 0; i < showGiftBoxData.size(); ++i) {
        std::vector<int>& rule = showGiftBoxData[i];
        if (rule.size() < 4) continue;
        if (rule[1] != static_cast<int>(pathenum) || rule[3] < 1) continue;
        // Each matching rule gets its own roll. A percent of 30 lets rolls 1 to 30 through, 100
        // lets every roll through, and 0 lets none.
        if (eng::Random::Range(1, 100) > rule[2]) continue;
        const auto kind = static_cast<GiftBoxEnum>(rule[0]);
        // An ad rule that passes its roll ends the search at once, even if an affordable pack was
        // found in an earlier row. Only a missing OppoInit makes the loop move on.
        if (kind == K::OPPO广告) {
            if (!OppoInit::self) continue;
            --rule[3];
            OppoInit::self->InterstitialAd();
            return true;
        }
        // Kinds that open nothing are never chosen: a push that shows nothing must leave room for the
        // caller's own offer.
        if (kind == K::Gift_VSTLW || kind == K::Gift_YSQ || kind == K::Gift_TryRoleBuy || kind == K::Gift_VIP3_CZ ||
            kind == K::Gift_NewYear)
            continue;
        const int payPoint = PricePayPoint(kind);
        // Pay point 0 marks a kind without a price, which can't take part in the comparison.
        if (payPoint == 0 || !IsEligible(kind)) continue;
        const PaymentItem* item = PaymentData::Find(payPoint);
        if (!item) {
            Log::Warning("ShowGiftBox: pay point ", payPoint, " of gift kind ", rule[0],
                         " is not in the catalogue; not pushed");
            continue;
        }
        // Strictly lower, so the earlier row wins a tie: prices 30, 12, 12 choose the second row.
        if (item->Price < bestPrice) {
            bestPrice = item->Price;
            best = i;
        }
    }
    if (best == showGiftBoxData.size()) return false;
    std::vector<int>& chosen = showGiftBoxData[best];
    // Only the winner pays with its count; rules that passed the roll but lost on price keep
    // theirs. A count of 1 drops to 0 here, and the check at the top of the loop then skips the
    // rule.
    --chosen[3];
    openGiftBox(pathenum, static_cast<GiftBoxEnum>(chosen[0]));
    return true;
}

void ShowGiftBox::openGiftBox(GiftBoxPathEnum, GiftBoxEnum boxenum) {
    PageLog log;
    log.SetPageLogType(PageEnum::Page_Change);
    // Fills in the record only, with one name as both goal and remark; it is sent after the
    // switch.
    auto page = [&log](LogmentPathEnum path) {
        const std::string name = LogmentMgr::GetLogmentPathName(path);
        log.SetGoalPage(name);
        log.SetRemark(name);
    };
    switch (boxenum) {
    case K::Gift_VIP1:
        page(LogmentPathEnum::Path_Vip1);
        PanelVip_Gold::OpenPanel(false);
        break;
    case K::Gift_VIP2:
        page(LogmentPathEnum::Path_Vip2);
        PanelVip_Diamond::OpenPanel(false);
        break;
    case K::Gift_VIP_ALL:
        page(LogmentPathEnum::Path_Vip);
        PanelVip::OpenPanel(false);
        break;
    case K::Gift_CJHT:
        page(LogmentPathEnum::Path_CJHT);
        PanelGiftRole1CJ::OpenPanel(false, false);
        break;
    case K::Gift_WDXR:
        page(LogmentPathEnum::Path_WDXR);
        PanelGiftRole2WD::OpenPanel(false);
        break;
    case K::Gift_Role1_4:
    case K::Gift_Role1_5:
    case K::Gift_Role1_3:
    case K::Gift_Role1_6:
    case K::Gift_Role1_7: {
        page(LogmentPathEnum::Path_TryRole);
        // The last branch stands for Gift_Role1_7, the one label left in this group. Another label
        // added above needs its own comparison, or it would open index 6.
        const int roleI = boxenum == K::Gift_Role1_3   ? 2
                          : boxenum == K::Gift_Role1_4 ? 3
                          : boxenum == K::Gift_Role1_5 ? 4
                          : boxenum == K::Gift_Role1_6 ? 5
                                                       : 6;
        TryRole(RoleType::T_Tank, roleI);
        break;
    }
    case K::Gift_Role2_4:
    case K::Gift_Role2_5:
    case K::Gift_Role2_6:
        page(LogmentPathEnum::Path_TryRole);
        TryRole(RoleType::T_Plane, boxenum == K::Gift_Role2_4 ? 3 : boxenum == K::Gift_Role2_5 ? 4 : 5);
        break;
    case K::Gift_Month:
        page(LogmentPathEnum::Path_Month);
        PanelBuyMonth::OpenPanel(false);
        break;
    case K::Gift_VIP3:
        page(LogmentPathEnum::Path_Vip3);
        PanelVip_ZhiZun::OpenPanel(false, false);
        break;
    case K::Gift_VIP3_CZ:
        page(LogmentPathEnum::Path_Vip3_CZ);
        PanelDynamicGift::OpenPanel(false);
        break;
    case K::Gift_NewYear:
        break;
    case K::黄金荣耀降临礼包:
        page(LogmentPathEnum::黄金荣耀降临礼包);
        PanelGiftSpecialGold::OpenPanel(false);
        break;
    case K::Tumbry支援礼包:
        page(LogmentPathEnum::Tumbry支援礼包001);
        PanelGiftRole2ZY_001::OpenPanel();
        break;
    default:
        // The birthday pack, the red packet, the role purchase and unknown kinds open nothing.
        return;
    }
    // Sent after the panel has been opened. The default branch has already returned, so unknown
    // kinds leave no page record.
    if (Logment::self) Logment::self->setPageGoto(log);
}

// Either InitSet flag shows the button regardless of rules and channel. Otherwise a matching rule
// is enough: its percent and count are not looked at, so no dice roll can make the button flicker.
bool ShowGiftBox::beShowGiftYSQBtn() {
    if (InitSet::self && (InitSet::self->popUpPayment || InitSet::self->beNewADVersion)) return true;
    if (!hasShowGiftBox || NoPushChannel()) return false;
    for (const std::vector<int>& rule : showGiftBoxData)
        if (rule.size() >= 4 && rule[1] == static_cast<int>(GiftBoxPathEnum::Path_SelectChapter) &&
            rule[0] == static_cast<int>(K::Gift_YSQ))
            return true;
    return false;
}

LogmentPathEnum ShowGiftBox::GetGiftBoxPathEnum(GiftBoxPathEnum pathenum) {
    switch (pathenum) {
    case GiftBoxPathEnum::Path_SelectTank:
        return LogmentPathEnum::Path_SelectTank;
    case GiftBoxPathEnum::Path_SelectPlane:
        return LogmentPathEnum::Path_SelectPlane;
    case GiftBoxPathEnum::Path_SelectChapter:
        return LogmentPathEnum::Path_SelectChapter;
    case GiftBoxPathEnum::Path_Settle:
        // The settle screen is logged as success or failure by the last result; without Data it
        // counts as a failure.
        return Data::self && Data::self->isGameWin ? LogmentPathEnum::Path_Success : LogmentPathEnum::Path_Fail;
    default:
        return LogmentPathEnum::Path_SevenLogin;
    }
}
