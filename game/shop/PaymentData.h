#pragma once
#include "engine/core/Behaviour.h"
#include "game/shop/PaymentItem.h"

#include <map>
#include <utility>
#include <vector>

// The paid-goods catalogue. Only its grant is here so far; grants are kept as (pay point, count).
class PaymentData : public eng::Behaviour {
public:
    static PaymentData* self;
    static std::vector<std::pair<int, int>> grants;

    std::vector<PaymentItem> paymentItems;
    // The catalogue by pay point.
    std::map<int, PaymentItem> DicData;

    void Initdata();

    static void BuyPaymentItem(int paymentSDKId, int num);
};
