/*
 * Registers the gift buttons and panels with the type registry under their class names, together
 * with the reward entry GameItem. The shop tabs DiamondScrollView and GiftScrollView are not among
 * them.
 */
#include "game/shop/GiftTypes.h"

#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/level/ChapterMgr.h"
#include "game/shop/BtnActivity.h"
#include "game/shop/BtnGiftLine.h"
#include "game/shop/BtnLimitByLT.h"
#include "game/shop/BtnYSQ.h"
#include "game/shop/PanelDynamicGift.h"
#include "game/shop/PanelGiftRole1CJ.h"
#include "game/shop/PanelGiftRole1LW.h"
#include "game/shop/PanelGiftRole2WD.h"
#include "game/shop/PanelGiftRole2ZY_001.h"
#include "game/shop/PanelGiftSpecialGold.h"
#include "game/shop/PanelGiftVSTLW.h"
#include "game/shop/PanelGiftVideo.h"
#include "game/shop/PanelGiftYSQ.h"
#include "game/shop/PanelGiftYW.h"
#include "game/shop/ShowBTUi.h"

#include <typeindex>

using namespace eng;

// GameItem is looked up by name and by C++ type, so an earlier registration under either one stops
// this one. The other types are registered without such a check on each call.
void RegisterGiftTypes() {
    // A reward entry by cost kind, for the packs' editor lists; registered once whoever needs it first.
    if (!TypeRegistry::Find("GameItem") && !TypeRegistry::Find(std::type_index(typeid(GameItem))))
        TypeRegistry::Register<GameItem>("GameItem", [](TypeBuilder<GameItem>& t) {
            // The fields are given here in a lambda, whereas the types below are registered by
            // name alone.
            t.field("itemType", &GameItem::itemType).field("itemNum", &GameItem::itemNum);
        });
    // Each string repeats the class name exactly; a lookup by name, like the one for GameItem
    // above, depends on that spelling.
    TypeRegistry::Register<BtnGiftLine>("BtnGiftLine");
    TypeRegistry::Register<BtnLimitByLT>("BtnLimitByLT");
    TypeRegistry::Register<ShowBTUi>("ShowBTUi");
    TypeRegistry::Register<BtnActivity>("BtnActivity");
    TypeRegistry::Register<PanelGiftRole1CJ>("PanelGiftRole1CJ");
    TypeRegistry::Register<PanelGiftRole2WD>("PanelGiftRole2WD");
    TypeRegistry::Register<PanelGiftVSTLW>("PanelGiftVSTLW");
    TypeRegistry::Register<PanelGiftRole2ZY_001>("PanelGiftRole2ZY_001");
    TypeRegistry::Register<PanelGiftSpecialGold>("PanelGiftSpecialGold");
    TypeRegistry::Register<PanelGiftVideo>("PanelGiftVideo");
    TypeRegistry::Register<PanelGiftRole1LW>("PanelGiftRole1LW");
    TypeRegistry::Register<PanelGiftYW>("PanelGiftYW");
    TypeRegistry::Register<PanelGiftYSQ>("PanelGiftYSQ");
    TypeRegistry::Register<BtnYSQ>("BtnYSQ");
    TypeRegistry::Register<PanelDynamicGift>("PanelDynamicGift");
}
