/*
 * Ties the tutorial enums' value names to their numbers, then registers four types under the names
 * given as strings. The enum tables come first, the types after them.
 */
#include "game/level/ReviveTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/PanelGameRelive.h"
#include "game/level/Teach.h"
#include "game/level/TeachMgr.h"

using namespace eng;

void RegisterReviveTypes() {
    // Each number is written out because position does not give it: 12 has no name, so
    // Teach_UpLV_Back, at index 12 of the list, is 13. A name added here must carry the number its
    // enumerator has in TeachEnum.
    EnumTable<TeachEnum>::Set(
        {{"Teach_Null", 0},         {"Teach_Move", 1},         {"Teach_Attack", 2},         {"Teach_Word1", 3},
         {"Teach_Tank1_Skill", 4},  {"Teach_YSQ", 5},          {"Teach_Dead_UP", 6},        {"Teach_FreeUp", 7},
         {"Teach_SaveAnimal1", 8},  {"Teach_SaveAnimal2", 9},  {"Teach_TryRole1", 10},      {"Teach_TryRole2", 11},
         {"Teach_UpLV_Back", 13},   {"Teach_Relive_Free", 14}, {"Teach_FlyModelSkill", 15}, {"Teach_FlyModelMove", 16},
         {"Teach_FlyMoveWord", 17}, {"Teach_EndLess", 18},     {"教学_对战模式", 19},       {"教学_对战点击屏幕", 20}});
    EnumTable<TeachLimit>::Set({{"Click_Btn", 0}, {"Click_Scene", 1}, {"Limit_Time", 2}});
    EnumTable<TeachDialogEnum>::Set(
        {{"Dialog_Null", 0}, {"Dialog_Nomal_Da", 1}, {"Dialog_Role1", 2}, {"Dialog_Role2", 3}, {"Dialog_Nomal_Er", 4}});
    EnumTable<TeachFingerDic>::Set({{"F_LeftDown", 0}, {"F_RightDown", 1}, {"F_LeftUp", 2}, {"F_RightUp", 3}});
    TypeRegistry::Register<TeachControl>("TeachControl");
    TypeRegistry::Register<TeachMgr>("TeachMgr");
    TypeRegistry::Register<Teach>("Teach");
    TypeRegistry::Register<PanelGameRelive>("PanelGameRelive");
}
