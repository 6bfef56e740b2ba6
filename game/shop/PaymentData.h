#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/PaymentItem.h"

#include <map>
#include <utility>
#include <vector>

// The paid-goods catalogue, built once from the analytics item table. Its grant is not wired yet: grants are
// kept as (pay point, count).
class PaymentData : public eng::Behaviour {
public:
    static PaymentData* self;

    // The catalogue in table order, and the same entries by pay point (what readers use).
    std::vector<PaymentItem> paymentItems;
    std::map<int, PaymentItem> DicData;

    static std::vector<std::pair<int, int>> grants;

    void Awake() override;
    void OnDestroy() override;

    // Builds the catalogue from LogmentMgr's item rows that carry a pay point; a repeated pay point keeps its
    // first row.
    void Initdata();

    // The catalogue entry of a pay point, or null (also without a catalogue).
    static const PaymentItem* Find(int sdkId);

    static void BuyPaymentItem(int paymentSDKId, int num);
};
