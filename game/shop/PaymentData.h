#pragma once
#include <utility>
#include <vector>

// The paid-goods catalogue. Only its grant is here so far; grants are kept as (pay point, count).
class PaymentData {
public:
    static std::vector<std::pair<int, int>> grants;

    static void BuyPaymentItem(int paymentSDKId, int num);
};
