/*
 * Registers the service components, their helper types and two enums with the engine under string
 * names. One function makes these registrations in a single pass and keeps no state of its own.
 * The field list of GameItemData is defined here too, next to the call that registers that type.
 */
#include "game/services/ServicesTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/GameItemData.h"
#include "game/services/ADControl.h"
#include "game/services/AnZhi.h"
#include "game/services/AniShowADEvent.h"
#include "game/services/AniSoundEvent.h"
#include "game/services/BaiduInit.h"
#include "game/services/CDKeyPanel.h"
#include "game/services/ChannelSdk.h"
#include "game/services/ICP_Component.h"
#include "game/services/LogPage.h"
#include "game/services/LogPageManager.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/OppoInit.h"
#include "game/services/PanelAge.h"
#include "game/services/PanelBanHao.h"
#include "game/services/Payment.h"
#include "game/services/SanLiuLing.h"
#include "game/services/StepLoggerManager.h"
#include "game/services/TarvicManager.h"

using namespace eng;

void RegisterServicesTypes() {
    // The string is the key and is given apart from the C++ type, so renaming a class leaves the
    // key alone. Whatever refers to the type by name depends on the string staying as it is.
    TypeRegistry::Register<TarvicManager>("TarvicManager");
    TypeRegistry::Register<Payment>("Payment");
    TypeRegistry::Register<Logment>("Logment");
    TypeRegistry::Register<LogmentMgr>("LogmentMgr");
    TypeRegistry::Register<PanelBanHao>("PanelBanHao");
    TypeRegistry::Register<PanelAge>("PanelAge");
    // Enums go to EnumTable instead of TypeRegistry, and what is stored for them is the set of
    // names each function returns.
    EnumTable<WatchVideoType>::Set(WatchVideoTypeNames());
    EnumTable<WatchVideoSite>::Set(WatchVideoSiteNames());
    TypeRegistry::Register<GameItemData>("GameItemData");
    // A type nested in ADControl carries the outer name and a dot, which keeps its key apart from
    // a top-level type of the same name.
    TypeRegistry::Register<ADControl::WatchVideoConfig>("ADControl.WatchVideoConfig");
    TypeRegistry::Register<ADControl::WatchVideoGetRole>("ADControl.WatchVideoGetRole");
    TypeRegistry::Register<ADControl>("ADControl");
    TypeRegistry::Register<AniShowADEvent>("AniShowADEvent");
    TypeRegistry::Register<AniSoundEvent>("AniSoundEvent");
    TypeRegistry::Register<LogPageManager>("LogPageManager");
    TypeRegistry::Register<LogPage>("LogPage");
    TypeRegistry::Register<StepLoggerManager>("StepLoggerManager");
    TypeRegistry::Register<ChannelSdk>("ChannelSdk");
    TypeRegistry::Register<OppoInit>("OppoInit");
    TypeRegistry::Register<SanLiuLing>("SanLiuLing");
    TypeRegistry::Register<AnZhi>("AnZhi");
    TypeRegistry::Register<BaiduInit>("BaiduInit");
    TypeRegistry::Register<ICP_Component>("ICP_Component");
    TypeRegistry::Register<CDKeyPanel>("CDKeyPanel");
}

void GameItemData::Register(eng::TypeBuilder<GameItemData>& t) {
    t.field("itemEnum", &GameItemData::itemEnum).field("itemNum", &GameItemData::itemNum);
}
