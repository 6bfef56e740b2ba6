/*
 * Registers the types of the shop tabs, VIP panels, month card and flower exchange under fixed
 * names, all from RegisterShopVipTypes. Nested data types precede the view that owns them, and the
 * shared VIP base precedes the panels built on it.
 */
#include "game/shop/ShopVipTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/DiamondScrollView.h"
#include "game/shop/GiftScrollView.h"
#include "game/shop/GoldScrollView.h"
#include "game/shop/PanelBuyMonth.h"
#include "game/shop/PanelBuyRoleTips.h"
#include "game/shop/PanelFlowerExchange.h"
#include "game/shop/PanelFlowerGet.h"
#include "game/shop/PanelGameShop.h"
#include "game/shop/PanelVip.h"
#include "game/shop/PanelVipTier.h"
#include "game/shop/PanelVip_Diamond.h"
#include "game/shop/PanelVip_Gold.h"
#include "game/shop/PanelVip_ZhiZun.h"
#include "game/shop/VipGold.h"

using namespace eng;

void RegisterShopVipTypes() {
    // The names are literal non-ASCII text, so saving this source in another encoding would change
    // what is registered.
    EnumTable<ExchangeType>::Set({{"兑换Brannoc", 0}, {"兑换Tumbry", 1}, {"兑换道具", 2}});

    TypeRegistry::Register<GoldScrollView::GoldBuyData>("GoldScrollView.GoldBuyData");
    TypeRegistry::Register<GoldScrollView::ShowCompentTF>("GoldScrollView.ShowCompentTF");
    TypeRegistry::Register<GoldScrollView>("GoldScrollView");
    TypeRegistry::Register<DiamondScrollView::DiamondBuyData>("DiamondScrollView.DiamondBuyData");
    // The gold and diamond views each have a ShowCompentTF; the owner's prefix keeps the two names
    // distinct.
    TypeRegistry::Register<DiamondScrollView::ShowCompentTF>("DiamondScrollView.ShowCompentTF");
    TypeRegistry::Register<DiamondScrollView>("DiamondScrollView");
    TypeRegistry::Register<GiftScrollView>("GiftScrollView");
    TypeRegistry::Register<PanelGameShop>("PanelGameShop");
    TypeRegistry::Register<PanelBuyRoleTips>("PanelBuyRoleTips");

    TypeRegistry::Register<PanelVip>("PanelVip");
    // PanelVipTier has a pure virtual Tier and cannot be created itself. It is registered because
    // the Gold, Diamond and ZhiZun panels name it as their base in their own Register.
    TypeRegistry::Register<PanelVipTier>("PanelVipTier");
    TypeRegistry::Register<PanelVip_Gold>("PanelVip_Gold");
    TypeRegistry::Register<PanelVip_Diamond>("PanelVip_Diamond");
    TypeRegistry::Register<PanelVip_ZhiZun>("PanelVip_ZhiZun");
    TypeRegistry::Register<VipGold>("VipGold");

    TypeRegistry::Register<PanelBuyMonth>("PanelBuyMonth");

    TypeRegistry::Register<FlowerExchangeData>("FlowerExchangeData");
    TypeRegistry::Register<FlowerExchange>("FlowerExchange");
    TypeRegistry::Register<ExchangeShowItem>("ExchangeShowItem");
    TypeRegistry::Register<PanelFlowerExchange>("PanelFlowerExchange");
    TypeRegistry::Register<PanelFlowerGet>("PanelFlowerGet");
}
