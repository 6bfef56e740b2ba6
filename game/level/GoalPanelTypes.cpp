/*
 * Ties nine panel and widget classes to string names in the TypeRegistry. Nothing here registers
 * itself, so the function has to run before one of these names is looked up.
 */
#include "game/level/GoalPanelTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/BackMainMenuTip.h"
#include "game/level/BtnEndless.h"
#include "game/level/CountDown.h"
#include "game/level/GoalPush.h"
#include "game/level/LevelTarget.h"
#include "game/level/PanelGameFail.h"
#include "game/level/PanelGamePause.h"
#include "game/level/PanelLevelGoal.h"
#include "game/level/PanelLevelGoalEndLess.h"

using namespace eng;

// Each string equals its class name but does not follow it: after a class is renamed, the
// registered name stays until the string is changed.
void RegisterGoalPanelTypes() {
    TypeRegistry::Register<LevelTarget>("LevelTarget");
    TypeRegistry::Register<GoalPush>("GoalPush");
    TypeRegistry::Register<BtnEndless>("BtnEndless");
    TypeRegistry::Register<PanelLevelGoal>("PanelLevelGoal");
    TypeRegistry::Register<PanelLevelGoalEndLess>("PanelLevelGoalEndLess");
    TypeRegistry::Register<PanelGameFail>("PanelGameFail");
    TypeRegistry::Register<PanelGamePause>("PanelGamePause");
    TypeRegistry::Register<BackMainMenuTip>("BackMainMenuTip");
    TypeRegistry::Register<CountDown>("CountDown");
}
