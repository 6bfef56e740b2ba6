/*
 * Gathers the registration functions of the game's modules, one for each header included here,
 * into the single call Program::Run makes. That call comes after the engine is built and before
 * the first scene is loaded. Program.cpp declares RegisterGameTypes by hand instead of including a
 * header, so a change to its name or parameters must be made in both places.
 */
#include "game/core/CoreGameTypes.h"
#include "game/core/CoreUtilTypes.h"
#include "game/enemies/BossFlyTypes.h"
#include "game/enemies/BossTypes.h"
#include "game/enemies/EnemyTypes.h"
#include "game/enemies/MonsterTypes.h"
#include "game/enemies/PathTypes.h"
#include "game/enemies/SpawnerTypes.h"
#include "game/garage/CarportTypes.h"
#include "game/garage/GarageTypes.h"
#include "game/garage/SettleTypes.h"
#include "game/level/CameraTypes.h"
#include "game/level/ChapterTypes.h"
#include "game/level/GoalPanelTypes.h"
#include "game/level/LifeTypes.h"
#include "game/level/ReviveTypes.h"
#include "game/modes/EndlessTypes.h"
#include "game/modes/FlyTypes.h"
#include "game/modes/PkBattleTypes.h"
#include "game/modes/PkTypes.h"
#include "game/player/CompanionTypes.h"
#include "game/player/PlaneTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/sdk/AdsTypes.h"
#include "game/sdk/SdkTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/shop/GiftTypes.h"
#include "game/shop/RewardTypes.h"
#include "game/shop/ShopTypes.h"
#include "game/shop/ShopVipTypes.h"
#include "game/ui/UiGameTypes.h"

// Registers every game type with the engine's type registry.
void RegisterGameTypes() {
    // A new module needs its header above and its call in this list. Leaving out the call still
    // compiles, so the build gives no hint that the module's types were not registered.
    RegisterCoreGameTypes();
    RegisterCoreUtilTypes();
    RegisterServicesTypes();
    RegisterAdsTypes();
    RegisterSdkTypes();
    RegisterEnemyTypes();
    RegisterPlayerTypes();
    RegisterCompanionTypes();
    RegisterPlaneTypes();
    RegisterSpawnerTypes();
    RegisterPathTypes();
    RegisterUiGameTypes();
    RegisterChapterTypes();
    RegisterEndlessTypes();
    RegisterFlyTypes();
    RegisterPkTypes();
    RegisterPkBattleTypes();
    RegisterMonsterTypes();
    RegisterBossTypes();
    RegisterBossFlyTypes();
    RegisterGoalPanelTypes();
    RegisterSettleTypes();
    RegisterCameraTypes();
    RegisterReviveTypes();
    RegisterGarageTypes();
    RegisterShopTypes();
    RegisterShopVipTypes();
    RegisterGiftTypes();
    RegisterRewardTypes();
    RegisterCarportTypes();
    RegisterLifeTypes();
}
