#include "game/shop/PaymentData.h"

std::vector<std::pair<int, int>> PaymentData::grants;

void PaymentData::BuyPaymentItem(int paymentSDKId, int num) {
    grants.emplace_back(paymentSDKId, num);
}
