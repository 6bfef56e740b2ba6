#include "game/shop/PaymentData.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/services/LogmentMgr.h"

PaymentData* PaymentData::self = nullptr;
std::vector<std::pair<int, int>> PaymentData::grants;

void PaymentData::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
    // The tables were read before this catalogue woke: build it now instead of when they are read.
    if (LogmentMgr::self && LogmentMgr::self->tablesRead) Initdata();
}

void PaymentData::OnDestroy() {
    if (self == this) self = nullptr;
}

void PaymentData::Initdata() {
    paymentItems.clear();
    DicData.clear();
    if (!LogmentMgr::self) {
        eng::Log::Warning("PaymentData: no analytics tables; the catalogue is empty");
        return;
    }
    for (const LogmentData& row : LogmentMgr::self->logmentItemData) {
        if (row.sdkID <= 0) continue;
        PaymentItem item;
        item.sdkId = row.sdkID;
        item.Price = row.Price;
        item.itemID = row.itemId;
        item.nums = row.nums;
        item.name = row.itemName;
        if (!DicData.emplace(item.sdkId, item).second) {
            eng::Log::Warning("PaymentData: pay point ", item.sdkId, " is sold twice (item ", item.itemID,
                              "); the first row is kept");
            continue;
        }
        paymentItems.push_back(std::move(item));
    }
}

const PaymentItem* PaymentData::Find(int sdkId) {
    if (!self) return nullptr;
    auto it = self->DicData.find(sdkId);
    return it == self->DicData.end() ? nullptr : &it->second;
}

void PaymentData::BuyPaymentItem(int paymentSDKId, int num) {
    grants.emplace_back(paymentSDKId, num);
}
