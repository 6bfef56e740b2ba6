/*
 * Translates between the cost kinds the panels use, the item ids of the logs and catalogue, and
 * the texts and pictures shown for them. The mappings and getObjStr are static and work without an
 * instance; icons, role names and role offers come from editor lists and need self. The two
 * mapping switches mirror each other and must be changed together, with coins as the fallback on
 * both sides.
 */
#include "game/core/Constant.h"

#include "engine/core/TypeBuilder.h"
#include "game/core/ItemManager.h"
#include "game/services/TarvicManager.h"

using namespace eng;

Constant* Constant::self = nullptr;

void Constant::Start() {
    // Set in Start, not Awake, so code that runs before this component's Start still sees null and
    // has to check for it.
    self = this;
}

void Constant::OnDestroy() {
    if (self == this) self = nullptr;
}

std::string Constant::GetItemIcon(T_IitemType itemType) const {
    // The first entry of a kind wins; a later duplicate in the list is never reached.
    for (const auto& icon : gameObjIconList)
        if (icon.itemType == itemType) return icon.iconSprite;
    return {};
}

Constant::T_IitemType Constant::GetItem_T_ItemType(LogmentItemEnum itemType) {
    switch (itemType) {
    case LogmentItemEnum::Item_Diamond:
        return T_IitemType::Diamonds;
    case LogmentItemEnum::Item_Heart:
        return T_IitemType::Enargy;
    case LogmentItemEnum::Item_SP_RoleT_3:
        return T_IitemType::Debris_Role1_3_TTC;
    case LogmentItemEnum::Item_SP_RoleT_4:
        return T_IitemType::Debris_Role1_4_ZDC;
    case LogmentItemEnum::Item_SP_RoleP_3:
        return T_IitemType::Debris_Role2_3_ZCJ;
    case LogmentItemEnum::Item_SP_RoleP_4:
        return T_IitemType::Debris_Role2_4_WLJ;
    case LogmentItemEnum::Item_Prop_Flower:
        return T_IitemType::小红花;
    case LogmentItemEnum::Item_Ticket_Normal:
        return T_IitemType::抽奖券_普通;
    case LogmentItemEnum::Item_Ticket_Special:
        return T_IitemType::抽奖券_特殊;
    case LogmentItemEnum::Item_Ticket_Grand:
        return T_IitemType::抽奖券_大抽奖;
    // An id without a kind of its own becomes Coins, so the trip is not reversible for everything:
    // RMB maps to Item_Coins, and that maps back to Coins.
    default:
        return T_IitemType::Coins;
    }
}

LogmentItemEnum Constant::GetItem_ItemEnum(T_IitemType itemType) {
    switch (itemType) {
    case T_IitemType::Diamonds:
        return LogmentItemEnum::Item_Diamond;
    case T_IitemType::Enargy:
        return LogmentItemEnum::Item_Heart;
    case T_IitemType::Debris_Role1_3_TTC:
        return LogmentItemEnum::Item_SP_RoleT_3;
    case T_IitemType::Debris_Role1_4_ZDC:
        return LogmentItemEnum::Item_SP_RoleT_4;
    case T_IitemType::Debris_Role2_3_ZCJ:
        return LogmentItemEnum::Item_SP_RoleP_3;
    case T_IitemType::Debris_Role2_4_WLJ:
        return LogmentItemEnum::Item_SP_RoleP_4;
    case T_IitemType::小红花:
        return LogmentItemEnum::Item_Prop_Flower;
    case T_IitemType::抽奖券_普通:
        return LogmentItemEnum::Item_Ticket_Normal;
    case T_IitemType::抽奖券_特殊:
        return LogmentItemEnum::Item_Ticket_Special;
    case T_IitemType::抽奖券_大抽奖:
        return LogmentItemEnum::Item_Ticket_Grand;
    default:
        // Coins, money and anything unknown.
        return LogmentItemEnum::Item_Coins;
    }
}

std::string Constant::getObjStr(T_IitemType type) {
    switch (type) {
    case T_IitemType::Diamonds:
        return "钻石";
    case T_IitemType::RMB:
        return "元";
    case T_IitemType::Enargy:
        return "体力";
    case T_IitemType::Debris_Role1_3_TTC:
        return "推土机Brannoc碎片";
    case T_IitemType::Debris_Role1_4_ZDC:
        return "战车Brannoc碎片";
    case T_IitemType::Debris_Role2_3_ZCJ:
        return "侦察机Tumbry碎片";
    case T_IitemType::Debris_Role2_4_WLJ:
        return "未来Tumbry碎片";
    case T_IitemType::抽奖券_普通:
    case T_IitemType::抽奖券_特殊:
    case T_IitemType::抽奖券_大抽奖: {
        // Ticket names are not fixed here but read from the item catalogue under the mapped id.
        // With no catalogue, or no such item in it, the text is empty.
        const int id = static_cast<int>(GetItem_ItemEnum(type));
        const Item* item = ItemManager::GetInstance ? ItemManager::GetInstance->GetItem(id) : nullptr;
        return item ? item->name : std::string();
    }
    default:
        return "金币";
    }
}

int Constant::GetPushRole(RoleType roleType, int chapterI) const {
    // Role offers depend on the bePopRole switch of the game-centre bridge; without the bridge the
    // answer is -1, the same as for a chapter with no offer.
    if (!TarvicManager::self || !TarvicManager::self->bePopRole) return -1;
    // The first entry that matches both chapter and role type is taken, so list order decides
    // between duplicates.
    for (const auto& p : pushRole)
        if (p.chapterI == chapterI && p.roleType == roleType) return p.roleI;
    return -1;
}

std::string Constant::TankName(int roleI) const {
    // The lower bound matters as well, since -1 is what GetPushRole returns for no offer; it gives
    // an empty name here instead of an index outside the table.
    return roleI >= 0 && roleI < static_cast<int>(tankNamesStr.size()) ? tankNamesStr[roleI] : std::string();
}

std::string Constant::PlaneName(int roleI) const {
    return roleI >= 0 && roleI < static_cast<int>(planeNamesStr.size()) ? planeNamesStr[roleI] : std::string();
}

void Constant::Register(TypeBuilder<Constant>& t) {
    t.field("gameObjIconList", &Constant::gameObjIconList)
        .field("tankNamesStr", &Constant::tankNamesStr)
        .field("planeNamesStr", &Constant::planeNamesStr)
        .field("tankNamesImg", &Constant::tankNamesImg)
        .field("planeNamesImg", &Constant::planeNamesImg)
        .field("starLvImg", &Constant::starLvImg)
        .field("tankDebrisImg", &Constant::tankDebrisImg)
        .field("planeDebrisImg", &Constant::planeDebrisImg)
        .field("propCardImg", &Constant::propCardImg)
        .field("pushRole", &Constant::pushRole);
}
