/*
 * Tells the type registry about the game-state enums, the plain structs nested in Data and
 * Constant, and the components of the core folder. Enums are given as pairs of name and number,
 * structs as a list of named fields, and components by name alone. Nothing is checked against the
 * headers here, so a change to an enum or struct there has to be repeated by hand.
 */
#include "game/core/CoreGameTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/CommonObj.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/core/DontDestroyObj.h"
#include "game/core/GamePlayers.h"
#include "game/core/GameUI.h"
#include "game/core/Init.h"
#include "game/core/InitGame.h"
#include "game/core/InitSet.h"
#include "game/core/LoadPrefabs.h"
#include "game/core/SetDontDestroyOnLoad.h"

using namespace eng;

void RegisterCoreGameTypes() {
    // The numbers are the enumerator values written out again, so a reordered or inserted
    // enumerator would silently shift what a name means.
    EnumTable<GameMode>::Set({{"普通模式", 0}, {"无尽模式", 1}, {"对战模式", 2}});
    EnumTable<RoleType>::Set({{"T_Tank", 0}, {"T_Plane", 1}});
    // These pairs repeat BuildChannnel.h, for example 安智 as 6; a new channel needs a row in both
    // places.
    EnumTable<BuildChannnel>::Set({{"通用", 0},
                                   {"QH_360", 1},
                                   {"百度", 2},
                                   {"悠悠村", 3},
                                   {"咪咕", 4},
                                   {"V_4399", 5},
                                   {"安智", 6},
                                   {"OPPO广告", 7},
                                   {"VIVO广告", 8}});
    EnumTable<VersionType>::Set({{"Nomal", 0}, {"Edition1", 1}, {"Edition2", 2}});
    // These pairs repeat the numbering in Constant.h, for example 小红花 as 8. The same kinds are
    // also switched on in Constant.cpp and Data.cpp, where one without a case takes the default
    // branch.
    EnumTable<Constant::T_IitemType>::Set({{"Coins", 0},
                                           {"Diamonds", 1},
                                           {"RMB", 2},
                                           {"Enargy", 3},
                                           {"Debris_Role1_3_TTC", 4},
                                           {"Debris_Role1_4_ZDC", 5},
                                           {"Debris_Role2_3_ZCJ", 6},
                                           {"Debris_Role2_4_WLJ", 7},
                                           {"小红花", 8},
                                           {"抽奖券_普通", 9},
                                           {"抽奖券_特殊", 10},
                                           {"抽奖券_大抽奖", 11}});

    // A nested struct is registered under its outer class and a dot, which keeps the name distinct
    // from a top-level type. Its fields are listed in place by the lambda.
    TypeRegistry::Register<Data::SkillProperty>("Data.SkillProperty", [](TypeBuilder<Data::SkillProperty>& t) {
        t.field("SkillCD", &Data::SkillProperty::SkillCD).field("SkillAudioClip", &Data::SkillProperty::SkillAudioClip);
    });
    TypeRegistry::Register<Data::PlayerProperty>("Data.PlayerProperty", [](TypeBuilder<Data::PlayerProperty>& t) {
        using P = Data::PlayerProperty;
        t.field("BaseHp", &P::BaseHp)
            .field("HpAddWithLevel", &P::HpAddWithLevel)
            .field("BaseDamage", &P::BaseDamage)
            .field("DamageAddWithLevel", &P::DamageAddWithLevel)
            .field("ColliderDamage", &P::ColliderDamage)
            .field("ColliderDamageAddWithLevel", &P::ColliderDamageAddWithLevel)
            .field("MinDamagePercent", &P::MinDamagePercent)
            .field("MaxDamagePercent", &P::MaxDamagePercent)
            .field("MaxAngry", &P::MaxAngry)
            .field("AngleAddWithCombo", &P::AngleAddWithCombo)
            .field("SkillPropertys", &P::SkillPropertys);
    });
    // A field left out of this list is not known to the registry, so a new member of the struct
    // needs its own line.
    TypeRegistry::Register<Constant::GameObjIcon>("Constant.GameObjIcon", [](TypeBuilder<Constant::GameObjIcon>& t) {
        t.field("itemType", &Constant::GameObjIcon::itemType)
            .field("iconSprite", &Constant::GameObjIcon::iconSprite)
            .field("itemName", &Constant::GameObjIcon::itemName);
    });
    TypeRegistry::Register<Constant::PushRole>("Constant.PushRole", [](TypeBuilder<Constant::PushRole>& t) {
        t.field("chapterI", &Constant::PushRole::chapterI)
            .field("roleType", &Constant::PushRole::roleType)
            .field("roleI", &Constant::PushRole::roleI);
    });

    // Components pass no field list here; Data, Constant and CommonObj describe their fields in
    // their own static Register.
    TypeRegistry::Register<InitSet>("InitSet");
    TypeRegistry::Register<Data>("Data");
    TypeRegistry::Register<Constant>("Constant");
    TypeRegistry::Register<CommonObj>("CommonObj");
    TypeRegistry::Register<InitGame>("InitGame");
    TypeRegistry::Register<Init>("Init");
    TypeRegistry::Register<GamePlayers>("GamePlayers");
    TypeRegistry::Register<DontDestroyObj>("DontDestroyObj");
    TypeRegistry::Register<SetDontDestroyOnLoad>("SetDontDestroyOnLoad");
    TypeRegistry::Register<GameUI>("GameUI");
    TypeRegistry::Register<LoadPrefabs>("LoadPrefabs");
}
