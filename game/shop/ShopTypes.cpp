/*
 * Registers the payment enum, the catalogue and two purchase panels by name, in one call to
 * RegisterShopTypes.
 */
#include "game/shop/ShopTypes.h"

#include "engine/core/EnumTable.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/PanelGiftNoNormal.h"
#include "game/shop/PanelRMBTips.h"
#include "game/shop/PaymentData.h"

using namespace eng;

void RegisterShopTypes() {
    // These numbers repeat the PaymentData constants, such as 18 for SDKId_Coin_18, so a change to
    // either must be made in both.
    EnumTable<PaymentEnum>::Set({{"None", 0},
                                 {"SDKId_MaxLevel", 10},
                                 {"SDKId_Coin_6", 11},
                                 {"SDKId_Diamond_6", 12},
                                 {"SDKId_Diamond_12", 13},
                                 {"SDKId_Diamond_20", 14},
                                 {"SDKId_Diamond_2", 17},
                                 {"SDKId_Coin_18", 18},
                                 {"SDKID_Pay001", 21}});
    TypeRegistry::Register<PaymentData>("PaymentData");
    TypeRegistry::Register<PanelRMBTips>("PanelRMBTips");
    // GiftIndex gets its fields from the lambda passed here; the other types in this function are
    // registered with a name alone.
    TypeRegistry::Register<PanelGiftNoNormal::GiftIndex>(
        "PanelGiftNoNormal.GiftIndex", [](TypeBuilder<PanelGiftNoNormal::GiftIndex>& t) {
            t.field("sdkId", &PanelGiftNoNormal::GiftIndex::sdkId)
                .field("giftItem", &PanelGiftNoNormal::GiftIndex::giftItem);
        });
    TypeRegistry::Register<PanelGiftNoNormal>("PanelGiftNoNormal");
}
