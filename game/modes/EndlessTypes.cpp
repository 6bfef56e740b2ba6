/*
 * Enters the endless mode's classes in the engine's type registry, pairing text names with
 * pointers to C++ members. RegisterEndlessTypes is the way in from outside and runs three steps:
 * plain data records first, then the run manager with the station classes, then the panels. Each
 * TypeRegistry::Register call passes a type name and a lambda, and the lambda fills in a
 * TypeBuilder with that type's fields and methods. The compiler checks the member pointers but not
 * the strings beside them, so a mistyped name still builds. No game logic runs here and no mode
 * object is created.
 */
#include "game/modes/EndlessTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/garage/SettleBtnContrl.h"
#include "game/garage/SettleReward.h"
#include "game/garage/SettleTarget.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/garage/SortCompent.h"
#include "game/modes/EndLessModeMgr.h"
#include "game/modes/PanelEndLessGetTreasure.h"
#include "game/modes/PanelEndLessSettle.h"
#include "game/modes/PanelSupply.h"
#include "game/modes/Station.h"
#include "game/modes/StationAni.h"
#include "game/ui/ShowCostBtn.h"
#include "game/ui/SpriteNumber.h"

using namespace eng;

namespace {

// Holds the value types: the enum and the structs that carry settings. They go in ahead of the
// components, since the manager has fields made of them, such as stationList, randomStationData
// and roadSignsList.
void RegisterRecords() {
    // The numbers repeat the StationType enumerators by hand, counting from 0, so Type3 is 2 and
    // not 3. Nothing ties the two lists together at compile time: an enumerator added or
    // renumbered in the header has to be changed here as well, or names and values drift apart.
    EnumTable<StationType>::Set({{"Type1", 0}, {"Type2", 1}, {"Type3", 2}, {"Type4", 3}});
    // The manager keeps these in roadSignsList, one entry for each listed sign distance.
    TypeRegistry::Register<DistanceClass>("DistanceClass", [](TypeBuilder<DistanceClass>& t) {
        // isShow is registered next to dis, so its value can be reached by name too; in C++ it
        // starts as false.
        t.field("dis", &DistanceClass::dis).field("isShow", &DistanceClass::isShow);
    });
    // Describes one listed station, tied to a fixed wave through waveNum. The lambda captures
    // nothing, and the short alias S exists just inside it, which is why other lambdas can reuse
    // the same letter for another type.
    TypeRegistry::Register<SupplyStationClass>("SupplyStationClass", [](TypeBuilder<SupplyStationClass>& t) {
        using S = SupplyStationClass;
        // The fields mix units. creatPos is a viewport fraction, so its default of 0.5, 0.5 is the
        // middle of the view, while the Mile fields are whole step distances counted from the last
        // reset. The spellings creatPos and destoryMile are the registered names: correcting one
        // in the string alone changes the name the registry knows, even though the C++ member
        // stays the same.
        t.field("waveNum", &S::waveNum)
            .field("creatPos", &S::creatPos)
            .field("creatMile", &S::creatMile)
            .field("animationMile", &S::animationMile)
            .field("showPanelMile", &S::showPanelMile)
            .field("destoryMile", &S::destoryMile)
            .field("fixMile", &S::fixMile)
            .field("type", &S::type);
    });
    // The random counterpart of SupplyStationClass. It is a separate struct with no shared base,
    // so a field added to one has to be added and registered in the other by hand if both need it.
    TypeRegistry::Register<SupplyRandomStationClass>("SupplyRandomStationClass",
                                                     [](TypeBuilder<SupplyRandomStationClass>& t) {
                                                         using S = SupplyRandomStationClass;
                                                         // Wave number and four of the distances become Min
                                                         // and Max pairs here, while creatPos and fixMile
                                                         // stay single values as in the listed station. type
                                                         // keeps its name but changes shape: it is a vector
                                                         // of StationType here and a single StationType
                                                         // there.
                                                         t.field("waveNumMin", &S::waveNumMin)
                                                             .field("waveNumMax", &S::waveNumMax)
                                                             .field("creatPos", &S::creatPos)
                                                             .field("creatMileMin", &S::creatMileMin)
                                                             .field("creatMileMax", &S::creatMileMax)
                                                             .field("animationMileMin", &S::animationMileMin)
                                                             .field("animationMileMax", &S::animationMileMax)
                                                             .field("showPanelMileMin", &S::showPanelMileMin)
                                                             .field("showPanelMileMax", &S::showPanelMileMax)
                                                             .field("destoryMileMin", &S::destoryMileMin)
                                                             .field("destoryMileMax", &S::destoryMileMax)
                                                             .field("fixMile", &S::fixMile)
                                                             .field("type", &S::type);
                                                     });
    using T = PanelEndLessGetTreasure;
    // The struct is nested in the panel class, and its registered name spells that out with a dot
    // where C++ uses two colons. The alias T above is a type, so the lambda can use it without
    // capturing anything.
    TypeRegistry::Register<T::EndLessRewardSuiPian>("PanelEndLessGetTreasure.EndLessRewardSuiPian",
                                                    [](TypeBuilder<T::EndLessRewardSuiPian>& t) {
                                                        using R = T::EndLessRewardSuiPian;
                                                        // MaxLV and GetSuiPianBase start with a capital
                                                        // while the other three names do not; the strings
                                                        // follow the member names letter for letter.
                                                        t.field("rewardSuiPianId", &R::rewardSuiPianId)
                                                            .field("endLessWaveBase", &R::endLessWaveBase)
                                                            .field("endLessWaveAdd", &R::endLessWaveAdd)
                                                            .field("MaxLV", &R::MaxLV)
                                                            .field("GetSuiPianBase", &R::GetSuiPianBase);
                                                    });
    // Registered apart from EndLessRewardSuiPian because the two reward structs share no field
    // names.
    TypeRegistry::Register<T::EndLessRewardDiamond>(
        "PanelEndLessGetTreasure.EndLessRewardDiamond", [](TypeBuilder<T::EndLessRewardDiamond>& t) {
            using R = T::EndLessRewardDiamond;
            t.field("waveTime", &R::waveTime).field("rewardNum", &R::rewardNum).field("percent", &R::percent);
        });
    // Uses the same dotted naming for a struct nested in PanelSupply.
    TypeRegistry::Register<PanelSupply::SupplyRole>(
        "PanelSupply.SupplyRole", [](TypeBuilder<PanelSupply::SupplyRole>& t) {
            using R = PanelSupply::SupplyRole;
            t.field("itemEnum", &R::itemEnum).field("waveBaseNum", &R::waveBaseNum).field("waveFlag", &R::waveFlag);
        });
}

// Covers the classes that act during the run: the manager, the station and the station's animation
// state.
void RegisterManager() {
    // EndLessModeMgr derives from eng::Behaviour, but no base is named here, unlike the panels,
    // which name PanelBase.
    TypeRegistry::Register<EndLessModeMgr>("EndLessModeMgr", [](TypeBuilder<EndLessModeMgr>& t) {
        using M = EndLessModeMgr;
        // Lists the settings and leaves out the running state. Public members such as waveNum,
        // curEnemyLevel, poolList, activeList and stationObj get no entry, so being public in the
        // header does not make a member known to the registry. Several settings have C++ starting
        // values, for example roadLimit 4, roadSignsInterval 100 and doorFixPos -50. Two methods
        // close the list; calls such as OnLoadNextEnemy and SetMissionOver are not registered and
        // are reached through C++.
        t.field("roadLimit", &M::roadLimit)
            .field("door", &M::door)
            .field("showEnemyList", &M::showEnemyList)
            .field("showRoadList", &M::showRoadList)
            .field("roadIntervalList", &M::roadIntervalList)
            .field("enemyLevelList", &M::enemyLevelList)
            .field("levelOrigion", &M::levelOrigion)
            .field("levelStep", &M::levelStep)
            .field("stationList", &M::stationList)
            .field("randomRoad", &M::randomRoad)
            .field("randomEnemy", &M::randomEnemy)
            .field("randomEnemyDisMin", &M::randomEnemyDisMin)
            .field("randomEnemyDisMax", &M::randomEnemyDisMax)
            .field("hasRandomStation", &M::hasRandomStation)
            .field("randomStationData", &M::randomStationData)
            .field("roadSignsList", &M::roadSignsList)
            .field("roadSignsInterval", &M::roadSignsInterval)
            .field("roadSignsPos", &M::roadSignsPos)
            .field("stationAniCanMove", &M::stationAniCanMove)
            .field("cloudData", &M::cloudData)
            .field("prefabList", &M::prefabList)
            .field("stationCreatAudio", &M::stationCreatAudio)
            .field("doorFixPos", &M::doorFixPos)
            .method("OnLoadNextRoad", &M::OnLoadNextRoad)
            .method("SetPlayerComeIn", &M::SetPlayerComeIn);
    });
    TypeRegistry::Register<Station>("Station", [](TypeBuilder<Station>& t) {
        // ShowWindows is the one Station method registered by name; the rest of the chain is
        // fields.
        t.field("myAnimator", &Station::myAnimator)
            .field("toWelcomeTime", &Station::toWelcomeTime)
            .field("toWelcomeRate", &Station::toWelcomeRate)
            .field("idle2ExistTime", &Station::idle2ExistTime)
            .field("toShowTime", &Station::toShowTime)
            .field("toShowRate", &Station::toShowRate)
            .field("idle1ExistTime", &Station::idle1ExistTime)
            .field("effect", &Station::effect)
            .field("audio", &Station::audio)
            .method("ShowWindows", &Station::ShowWindows);
    });
    // Goes through StateMachineBehaviour's own Register, with a name and no builder, so no fields
    // or methods are listed for StationAni.
    StateMachineBehaviour::Register<StationAni>("StationAni");
}

// The three panels follow one pattern: name the base, chain the fields, then add the methods to be
// found by name.
void RegisterPanels() {
    TypeRegistry::Register<PanelSupply>("PanelSupply", [](TypeBuilder<PanelSupply>& t) {
        using P = PanelSupply;
        // base ties the panel to PanelBase, so this chain lists just the panel's own members. Some
        // names differ by little: btnRepair and BtnRepairTF are two separate members, as are
        // btnBuy, BtnBuyTF and btnBuyCost.
        t.base<PanelBase>()
            .field("BeChangeBuyRole", &P::BeChangeBuyRole)
            .field("ShowRepairWord", &P::ShowRepairWord)
            .field("ShowBuyWord", &P::ShowBuyWord)
            .field("BtnRepairTF", &P::BtnRepairTF)
            .field("BtnBuyTF", &P::BtnBuyTF)
            .field("btnRepair", &P::btnRepair)
            .field("btnBuy", &P::btnBuy)
            .field("btnGet", &P::btnGet)
            .field("btnBack", &P::btnBack)
            .field("btnFreeVideo", &P::btnFreeVideo)
            .field("ShowSupplyItem", &P::ShowSupplyItem)
            .field("SupplyItemIMGs", &P::SupplyItemIMGs)
            .field("roleLightAni", &P::roleLightAni)
            .field("RewardTipWords", &P::RewardTipWords)
            .field("RepairTX", &P::RepairTX)
            .field("BuyTX", &P::BuyTX)
            .field("repairRoleAni", &P::repairRoleAni)
            .field("btnBuyCost", &P::btnBuyCost)
            .field("supplyRoleList", &P::supplyRoleList)
            .method("OnClickToFreeVideoToRepair", &P::OnClickToFreeVideoToRepair);
    });
    TypeRegistry::Register<PanelEndLessGetTreasure>("PanelEndLessGetTreasure",
                                                    [](TypeBuilder<PanelEndLessGetTreasure>& t) {
                                                        using P = PanelEndLessGetTreasure;
                                                        // This panel's field is showPlane, singular, while
                                                        // PanelEndLessSettle registers showPlanes; the two
                                                        // strings are not interchangeable.
                                                        t.base<PanelBase>()
                                                            .field("GetTreasureTF", &P::GetTreasureTF)
                                                            .field("GetRewardTF", &P::GetRewardTF)
                                                            .field("GetRoleTF", &P::GetRoleTF)
                                                            .field("treasureOpen", &P::treasureOpen)
                                                            .field("showTreasureAni", &P::showTreasureAni)
                                                            .field("btnGetRole", &P::btnGetRole)
                                                            .field("showTreasureTM", &P::showTreasureTM)
                                                            .field("delayTreasureOpen", &P::delayTreasureOpen)
                                                            .field("getRewardAni", &P::getRewardAni)
                                                            .field("rewardNumTX", &P::rewardNumTX)
                                                            .field("rewardIMG", &P::rewardIMG)
                                                            .field("showTanks", &P::showTanks)
                                                            .field("showPlane", &P::showPlane)
                                                            .field("RewardRoleIMG", &P::RewardRoleIMG)
                                                            .field("RewardRoleSPRs", &P::RewardRoleSPRs)
                                                            .field("getRewardDelay", &P::getRewardDelay)
                                                            .field("showRewardTM", &P::showRewardTM)
                                                            .field("rewardSuiPians", &P::rewardSuiPians)
                                                            .field("rewardDiamonds", &P::rewardDiamonds)
                                                            .method("BtnOpenTreasure", &P::BtnOpenTreasure)
                                                            .method("GetRewardRole", &P::GetRewardRole);
                                                    });
    // Member pointers are formed in these lambdas, outside the panel classes, so the listed
    // members must be accessible from here. Making one private without granting access stops this
    // file from compiling.
    TypeRegistry::Register<PanelEndLessSettle>("PanelEndLessSettle", [](TypeBuilder<PanelEndLessSettle>& t) {
        using P = PanelEndLessSettle;
        // BtnVip is the one method registered; the other buttons appear as fields. partilceTF is
        // spelled the same way in the member and the string.
        t.base<PanelBase>()
            .field("LabelDistanceTF", &P::LabelDistanceTF)
            .field("panel_bgTF", &P::panel_bgTF)
            .field("btnNextTF", &P::btnNextTF)
            .field("partilceTF", &P::partilceTF)
            .field("roleShowTF", &P::roleShowTF)
            .field("endLessDistance", &P::endLessDistance)
            .field("settleTarget", &P::settleTarget)
            .field("settleReward", &P::settleReward)
            .field("sortCompent", &P::sortCompent)
            .field("settleBtnContrl", &P::settleBtnContrl)
            .field("showTanks", &P::showTanks)
            .field("showPlanes", &P::showPlanes)
            .field("distanceAniTM", &P::distanceAniTM)
            .field("distanceAniDelay", &P::distanceAniDelay)
            .field("btnUnLock", &P::btnUnLock)
            .field("btnUpLV", &P::btnUpLV)
            .field("btnRepair", &P::btnRepair)
            .field("btnNext", &P::btnNext)
            .field("btnBack", &P::btnBack)
            .method("BtnVip", &P::BtnVip);
    });
}

} // namespace

// The one function here with external linkage; the three helpers sit in the unnamed namespace and
// cannot be called from other source files. A new endless mode type belongs in the helper that
// matches its kind.
void RegisterEndlessTypes() {
    RegisterRecords();
    RegisterManager();
    RegisterPanels();
}
