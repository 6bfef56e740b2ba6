#include "game/services/ServicesTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/services/CDKeyPanel.h"
#include "game/services/ICP_Component.h"
#include "game/services/Logment.h"
#include "game/services/LogmentMgr.h"
#include "game/services/PanelAge.h"
#include "game/services/PanelBanHao.h"
#include "game/services/Payment.h"
#include "game/services/TarvicManager.h"

using namespace eng;

void RegisterServicesTypes() {
    TypeRegistry::Register<TarvicManager>("TarvicManager");
    TypeRegistry::Register<Payment>("Payment");
    TypeRegistry::Register<Logment>("Logment");
    TypeRegistry::Register<LogmentMgr>("LogmentMgr");
    TypeRegistry::Register<PanelBanHao>("PanelBanHao");
    TypeRegistry::Register<PanelAge>("PanelAge");
    TypeRegistry::Register<ICP_Component>("ICP_Component");
    TypeRegistry::Register<CDKeyPanel>("CDKeyPanel");
}
