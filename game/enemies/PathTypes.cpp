/*
 * Describes the path and path-actor types to the engine's type tables. Enums get name-to-number
 * tables, plain records get a field list written here as a lambda, and components are registered
 * by name alone. RegisterPathTypes runs the three groups in that order, so the value types are
 * entered before the components that hold them.
 */
#include "game/enemies/PathTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/enemies/AddMovePath.h"
#include "game/enemies/EliteEnemy.h"
#include "game/enemies/FlyDialog.h"
#include "game/enemies/MovePathControl.h"
#include "game/enemies/ObjectBase.h"
#include "game/enemies/PathController.h"
#include "game/enemies/PathInterpolator.h"
#include "game/enemies/PathPointItem.h"
#include "game/enemies/SpecialEnemy.h"

using namespace eng;

namespace {

// The numbers are written out by hand, not taken from the enumerators, so a change to one of these
// enums has to be repeated here or names will map to the wrong value.
void RegisterEnums() {
    EnumTable<PathEnum>::Set({{"Path_Line", 0}, {"Path_Curve", 1}});
    EnumTable<eOrientationMode>::Set({{"NODE", 0}, {"TANGENT", 1}});
    EnumTable<eWrapMode>::Set({{"ONCE", 0}, {"LOOP", 1}});
    // Matches the values spelled out in StopTimeType: "Stop_AniTime" gives 2, the same as
    // StopTimeType::Stop_AniTime.
    EnumTable<StopTimeType>::Set({{"Stop_None", 0}, {"Stop_Time", 1}, {"Stop_AniTime", 2}});
    // Counts from 1, not 0. SpecialEnemy relies on this when it looks up a state name at value
    // minus one: T_Hurt is 4 and reads stateNames[3], "Hurt".
    EnumTable<FlyEnemyState>::Set(
        {{"T_Idle", 1}, {"T_SpecialIdle", 2}, {"T_Move", 3}, {"T_Hurt", 4}, {"T_Dead", 5}, {"T_Dialog", 6}});
    // Also starts at 1 and runs without gaps to 18, so 0 has no name in this table.
    EnumTable<BossFlyState>::Set({{"T_LandIdle", 1},
                                  {"T_LandTransform", 2},
                                  {"T_LandMove", 3},
                                  {"T_Provocation", 4},
                                  {"T_LandGas", 5},
                                  {"T_LandSky", 6},
                                  {"T_SkyIdle", 7},
                                  {"T_SkyGas", 8},
                                  {"T_Escape", 9},
                                  {"T_SkyMove", 10},
                                  {"T_Attack1", 11},
                                  {"T_Attack2", 12},
                                  {"T_Happy1", 13},
                                  {"T_Happy2", 14},
                                  {"T_Hurt", 15},
                                  {"T_Dead", 16},
                                  {"T_FlyMoveIn", 17},
                                  {"T_DeadReady", 18}});
    EnumTable<ObjectEnum>::Set({{"OBJ_Player", 0}, {"OBJ_Enemy", 1}, {"OBJ_Goods", 2}});
    EnumTable<FlyDialogType>::Set({{"KBW", 0}, {"KLK", 1}, {"LD", 2}, {"LRP", 3}, {"CYB", 4}, {"DDX", 5}});
}

// These records receive their field list through the lambda, which keeps the binding out of the
// record types themselves.
void RegisterRecords() {
    // The key repeats the member's spelling, "nomalEnemyST" included; data that uses the key must
    // spell it the same way.
    TypeRegistry::Register<ChangeAnimaType>("ChangeAnimaType", [](TypeBuilder<ChangeAnimaType>& t) {
        t.field("nomalEnemyST", &ChangeAnimaType::nomalEnemyST).field("bossFlyST", &ChangeAnimaType::bossFlyST);
    });
    TypeRegistry::Register<MovePathInformation>("MovePathInformation", [](TypeBuilder<MovePathInformation>& t) {
        t.field("moveSpeed", &MovePathInformation::moveSpeed).field("moveASpeed", &MovePathInformation::moveASpeed);
    });
    TypeRegistry::Register<AddMovePath>("AddMovePath", [](TypeBuilder<AddMovePath>& t) {
        t.field("startAngle", &AddMovePath::startAngle)
            .field("BeRotationTargetPath", &AddMovePath::BeRotationTargetPath)
            .field("moveSpeed", &AddMovePath::moveSpeed)
            .field("movePath", &AddMovePath::movePath);
    });
    TypeRegistry::Register<ShowHpBar>("ShowHpBar", [](TypeBuilder<ShowHpBar>& t) {
        t.field("hpBarHeight", &ShowHpBar::hpBarHeight)
            .field("ShowTime", &ShowHpBar::ShowTime)
            .field("HpWarningNum", &ShowHpBar::HpWarningNum);
    });
    TypeRegistry::Register<AddRewardObj>("AddRewardObj", [](TypeBuilder<AddRewardObj>& t) {
        t.field("rewardObj", &AddRewardObj::rewardObj)
            .field("BeRewardProbability", &AddRewardObj::BeRewardProbability)
            .field("minRewardNum", &AddRewardObj::minRewardNum)
            .field("maxRewardNum", &AddRewardObj::maxRewardNum)
            .field("RewardNum", &AddRewardObj::RewardNum);
    });
}

// No field list is passed here. PathPointItem and SpecialEnemy, for instance, keep theirs in a
// static Register of their own.
void RegisterComponents() {
    TypeRegistry::Register<PathPointItem>("PathPointItem");
    TypeRegistry::Register<PathInterpolator>("PathInterpolator");
    TypeRegistry::Register<PathController>("PathController");
    TypeRegistry::Register<MovePathControl>("MovePathControl");
    // Entered ahead of SpecialEnemy, which names ObjectBase as its base in its own Register.
    TypeRegistry::Register<ObjectBase>("ObjectBase");
    TypeRegistry::Register<SpecialEnemy>("SpecialEnemy");
    TypeRegistry::Register<EliteEnemy>("EliteEnemy");
    TypeRegistry::Register<FlyDialog>("FlyDialog");
}

} // namespace

// PathPointItem shows why values precede components: it holds a StopTimeType, a ChangeAnimaType
// and a MovePathInformation.
void RegisterPathTypes() {
    RegisterEnums();
    RegisterRecords();
    RegisterComponents();
}
