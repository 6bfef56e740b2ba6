#pragma once
#include "engine/core/Behaviour.h"
#include "game/shop/PaymentItem.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

// The paid-goods catalogue, built once from the analytics item table, and the one grant of a bought pay point.
class PaymentData : public eng::Behaviour {
public:
    // The pay points whose goods are fixed in the code.
    static constexpr int SDKId_Gift_CJHT_30 = 3;
    static constexpr int SDKId_Gift_WDBS_30 = 4;
    static constexpr int SDKId_Gift_VSTLW_01 = 5;
    static constexpr int SDKId_Tank4 = 6;
    static constexpr int SDKId_Tank5 = 7;
    static constexpr int SDKId_Plane4 = 8;
    static constexpr int SDKId_Plane5 = 9;
    static constexpr int SDKId_MaxLevel = 10;
    static constexpr int SDKId_Coin_6 = 11;
    static constexpr int SDKId_Diamond_6 = 12;
    static constexpr int SDKId_Diamond_12 = 13;
    static constexpr int SDKId_Diamond_20 = 14;
    static constexpr int SDKId_Gift_YSQ_20 = 15;
    static constexpr int SDKId_Tank3 = 16;
    static constexpr int SDKId_Diamond_2 = 17;
    static constexpr int SDKId_Coin_18 = 18;
    static constexpr int SDKId_Tank6 = 19;
    static constexpr int SDKID_Pay001 = 21;
    static constexpr int SDKId_Tank7 = 22;
    static constexpr int SDKId_Plane6 = 23;
    static constexpr int SDKId_Gift_HJRYJL_30 = 24;
    static constexpr int SDKId_VIP1 = 25;
    static constexpr int SDKId_VIP2 = 26;
    static constexpr int SDKId_VIP3 = 27;
    static constexpr int SDKId_YD_Month = 99;
    static constexpr int SDKId_Month = 100;

    static PaymentData* self;

    // The catalogue in table order, and the same entries by pay point (what readers use).
    std::vector<PaymentItem> paymentItems;
    std::map<int, PaymentItem> DicData;

    // The latest grants of this run as (pay point, count), oldest first.
    static constexpr size_t kKeptGrants = 64;
    static std::vector<std::pair<int, int>> grants;

    void Awake() override;
    void OnDestroy() override;

    // Builds the catalogue from LogmentMgr's item rows that carry a pay point; a repeated pay point keeps its
    // first row.
    void Initdata();

    // The catalogue entry of a pay point, or null (also without a catalogue).
    static const PaymentItem* Find(int sdkId);
    // The catalogue price of a pay point in yuan; 0 when it is not in the catalogue.
    static float GetPrice(int sdkId);

    // Grants pay point `paymentSDKId` `num` times. It does not charge and does not log.
    static void BuyPaymentItem(int paymentSDKId, int num);

    // A price in yuan as the player reads it: a decimal without trailing zeros ("6", "0.1", "0.01").
    static std::string PriceText(float yuan);
};
