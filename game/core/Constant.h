#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/services/LogmentItemEnum.h"

#include <string>
#include <vector>

// Lookups shared by the panels: what each cost kind is called and shows, which item id stands for it, and
// the editor tables of role names, pictures and per-chapter role offers. Pictures are resource paths.
class Constant : public eng::Behaviour {
public:
    // The kind of a cost or a reward.
    enum class T_IitemType {
        Coins = 0,
        Diamonds = 1,
        RMB = 2,
        Enargy = 3,
        Debris_Role1_3_TTC = 4,
        Debris_Role1_4_ZDC = 5,
        Debris_Role2_3_ZCJ = 6,
        Debris_Role2_4_WLJ = 7,
        小红花 = 8,
        抽奖券_普通 = 9,
        抽奖券_特殊 = 10,
        抽奖券_大抽奖 = 11,
    };

    struct GameObjIcon {
        T_IitemType itemType = T_IitemType::Coins;
        std::string iconSprite;
        std::string itemName;
    };

    struct PushRole {
        int chapterI = 0;
        RoleType roleType = RoleType::T_Tank;
        int roleI = 0;
    };

    static Constant* self;

    std::vector<GameObjIcon> gameObjIconList;
    std::vector<std::string> tankNamesStr;
    std::vector<std::string> planeNamesStr;
    std::vector<std::string> tankNamesImg;
    std::vector<std::string> planeNamesImg;
    std::vector<std::string> starLvImg;
    std::vector<std::string> tankDebrisImg;
    std::vector<std::string> planeDebrisImg;
    std::vector<std::string> propCardImg;
    std::vector<PushRole> pushRole;

    void Start() override;
    void OnDestroy() override;

    // The icon of a kind; empty when the list has none.
    std::string GetItemIcon(T_IitemType itemType) const;
    std::string GetItemIcon(int itemId) const { return GetItemIcon(static_cast<T_IitemType>(itemId)); }
    std::string GetItemIcon(LogmentItemEnum itemType) const { return GetItemIcon(GetItem_T_ItemType(itemType)); }

    static T_IitemType GetItem_T_ItemType(LogmentItemEnum itemType);
    static LogmentItemEnum GetItem_ItemEnum(T_IitemType itemType);
    static std::string getObjStr(T_IitemType type);
    // The role index to offer for a chapter, or -1.
    int GetPushRole(RoleType roleType, int chapterI) const;

    // A role's display name; empty past the end of the table.
    std::string TankName(int roleI) const;
    std::string PlaneName(int roleI) const;

    static void Register(eng::TypeBuilder<Constant>& t);
};
