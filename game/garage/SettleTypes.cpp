/*
 * Enters the chapter, settlement, role offer and reward components into the engine's type
 * registry, each under a fixed string name. It is one flat list of calls that keeps no state of
 * its own. A new component of this group needs both its header here and a line in the function.
 */
#include "game/garage/SettleTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/BtnControlLevelGoal.h"
#include "game/garage/BtnControlSelectChapter.h"
#include "game/garage/ChapterItem.h"
#include "game/garage/ChaptersMap.h"
#include "game/garage/PanelGameSuccess.h"
#include "game/garage/PanelSelectChapter.h"
#include "game/garage/PanelTryRoleByVideo.h"
#include "game/garage/PanelTryUseRole.h"
#include "game/garage/PanelUpdate.h"
#include "game/garage/PanelVideoGet.h"
#include "game/garage/PanelVideoGetRole.h"
#include "game/garage/PushRoleShow.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/garage/SettleReward.h"
#include "game/garage/SettleStars.h"
#include "game/garage/SettleTarget.h"
#include "game/garage/SortCompent.h"
#include "game/garage/pushBtnContrl.h"

using namespace eng;

// The string is given separately from the C++ type, so renaming a class does not change the name
// it is registered under; whatever looks a type up by name depends on the string staying as it is.
void RegisterSettleTypes() {
    // A nested type carries its owner's name and a dot in front, and it is registered just ahead
    // of that owner.
    TypeRegistry::Register<PanelSelectChapter::ChapterBtnType>("PanelSelectChapter.ChapterBtnType");
    TypeRegistry::Register<PanelSelectChapter>("PanelSelectChapter");
    TypeRegistry::Register<ChaptersMap>("ChaptersMap");
    TypeRegistry::Register<ChapterItem>("ChapterItem");
    TypeRegistry::Register<BtnControlSelectChapter>("BtnControlSelectChapter");
    TypeRegistry::Register<BtnControlLevelGoal>("BtnControlLevelGoal");
    TypeRegistry::Register<SettleReward>("SettleReward");
    TypeRegistry::Register<SettleStars>("SettleStars");
    TypeRegistry::Register<SettleTarget>("SettleTarget");
    TypeRegistry::Register<SettleBtnContrl>("SettleBtnContrl");
    TypeRegistry::Register<SortCompent>("SortCompent");
    TypeRegistry::Register<PanelGameSuccess>("PanelGameSuccess");
    TypeRegistry::Register<pushBtnContrl>("pushBtnContrl");
    TypeRegistry::Register<PushRoleShow>("PushRoleShow");
    TypeRegistry::Register<PanelTryUseRole>("PanelTryUseRole");
    TypeRegistry::Register<PanelUpdate>("PanelUpdate");
    TypeRegistry::Register<PanelVideoGet>("PanelVideoGet");
    TypeRegistry::Register<PanelTryRoleByVideo>("PanelTryRoleByVideo");
    // The same order and naming as for the chapter button type: first the nested RoleShow, then
    // its panel.
    TypeRegistry::Register<PanelVideoGetRole::RoleShow>("PanelVideoGetRole.RoleShow");
    TypeRegistry::Register<PanelVideoGetRole>("PanelVideoGetRole");
}
