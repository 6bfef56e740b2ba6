/*
 * Fills the engine's type tables for the garage in a single call. Three enums first get their
 * names tied to numbers, then the behaviours are registered under text names. ShopCardItem is the
 * one type whose fields are listed on the spot, through a lambda that receives its builder; the
 * other types are passed by name alone. Nothing is kept here between calls, since the results live
 * in EnumTable and TypeRegistry.
 */
#include "game/garage/CarportTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/CameraChange.h"
#include "game/garage/CardControl.h"
#include "game/garage/CardControlEffect.h"
#include "game/garage/CardScrollView.h"
#include "game/garage/CarportRoles.h"
#include "game/garage/EnargyMgr.h"
#include "game/garage/PanelCarport.h"
#include "game/garage/PanelGameRepair.h"
#include "game/garage/PanelHeartTips.h"
#include "game/garage/PanelRepairTips.h"
#include "game/garage/ShowPlanes.h"
#include "game/garage/ShowTanks.h"
#include "game/garage/ShowTips.h"
#include "game/garage/SlideEventTrigger.h"
#include "game/garage/TopCompent.h"
#include "game/garage/UiRole.h"
#include "game/garage/UiSnowMan.h"
#include "game/level/UICamera.h"
#include "game/player/FollowC.h"

using namespace eng;

void RegisterCarportTypes() {
    // The numbers are written out by hand and not taken from the enumerators, so renumbering
    // CameraMoveType needs the same change here. The names are plain text as well: NOMAL is the
    // key as it stands.
    EnumTable<CameraMoveType>::Set(
        {{"NULL", 0}, {"NOMAL", 1}, {"QUICK", 2}, {"BACK", 3}, {"MOVEIN", 4}, {"MOVEOUT", 5}});
    // Numbers run from 0 to 11 and then jump: FlyShoot_Ready is 14, and 12 and 13 get no name.
    // Closing the gap would tie that name to a different state.
    EnumTable<FollowC::StateEnum>::Set({{"Stand", 0},
                                        {"Move", 1},
                                        {"MoveBack", 2},
                                        {"ToFly", 3},
                                        {"Attack", 4},
                                        {"Skill", 5},
                                        {"Hurt", 6},
                                        {"Special", 7},
                                        {"SpecialHurt", 8},
                                        {"SpecialStand", 9},
                                        {"SpecialFly", 10},
                                        {"Dead", 11},
                                        {"FlyShoot_Ready", 14}});
    // Case counts in these names: UI and UP are all capitals, while Down is not.
    EnumTable<UiSnowMan::StateEnum>::Set({{"Idle", 0}, {"UI", 1}, {"UP", 2}, {"Down", 3}, {"SpecialIdle", 4}});

    TypeRegistry::Register<PanelCarport>("PanelCarport");
    TypeRegistry::Register<CameraChange>("CameraChange");
    TypeRegistry::Register<CarportRoles>("CarportRoles");
    TypeRegistry::Register<SlideEventTrigger>("SlideEventTrigger");
    TypeRegistry::Register<UiRole>("UiRole");
    TypeRegistry::Register<UiSnowMan>("UiSnowMan");
    TypeRegistry::Register<ShowTanks>("ShowTanks");
    TypeRegistry::Register<ShowPlanes>("ShowPlanes");
    TypeRegistry::Register<ShowTips>("ShowTips");
    TypeRegistry::Register<EnargyMgr>("EnargyMgr");
    TypeRegistry::Register<PanelHeartTips>("PanelHeartTips");
    TypeRegistry::Register<TopCompent>("TopCompent");
    TypeRegistry::Register<PanelRepairTips>("PanelRepairTips");
    TypeRegistry::Register<PanelGameRepair>("PanelGameRepair");
    TypeRegistry::Register<CardControl>("CardControl");
    TypeRegistry::Register<CardControlEffect>("CardControlEffect");
    // The registered name carries the prefix "CardScrollView." although the C++ type is plain
    // ShopCardItem, so the two must not be assumed equal when searching for it.
    TypeRegistry::Register<ShopCardItem>("CardScrollView.ShopCardItem", [](TypeBuilder<ShopCardItem>& t) {
        t.field("cardItem", &ShopCardItem::cardItem)
            .field("getNum", &ShopCardItem::getNum)
            .field("costNum", &ShopCardItem::costNum)
            .field("costType", &ShopCardItem::costType);
    });
    TypeRegistry::Register<CardScrollView>("CardScrollView");

    // The garage camera the carousel measures its view edges with.
    TypeRegistry::Register<UICamera>("UICamera");
}
