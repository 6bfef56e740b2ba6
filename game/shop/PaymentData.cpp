#include "game/shop/PaymentData.h"

PaymentData* PaymentData::self = nullptr;
std::vector<std::pair<int, int>> PaymentData::grants;

void PaymentData::Initdata() {}

void PaymentData::BuyPaymentItem(int paymentSDKId, int num) {
    grants.emplace_back(paymentSDKId, num);
}
