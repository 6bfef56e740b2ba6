#include "game/core/CoreGameTypes.h"
#include "game/core/CoreUtilTypes.h"
#include "game/level/ReviveTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/sdk/AdsTypes.h"
#include "game/sdk/SdkTypes.h"
#include "game/services/ServicesTypes.h"
#include "game/ui/UiGameTypes.h"

// Registers every game type with the engine's type registry.
void RegisterGameTypes() {
    RegisterCoreGameTypes();
    RegisterCoreUtilTypes();
    RegisterServicesTypes();
    RegisterAdsTypes();
    RegisterSdkTypes();
    RegisterPlayerTypes();
    RegisterUiGameTypes();
    RegisterReviveTypes();
}
