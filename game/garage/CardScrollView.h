#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/Constant.h"

#include <vector>

namespace eng {
class Text;
}

// One offer of the card shop: getNum cards of cardItem for costNum of costType.
struct ShopCardItem {
    int cardItem = 102;
    int getNum = 1;
    int costNum = 0;
    Constant::T_IitemType costType = Constant::T_IitemType::Coins;
};

// The card page of the shop: buys prop cards for coins or diamonds; short of the price, it offers the pack of
// the missing currency.
class CardScrollView : public eng::Behaviour {
public:
    std::vector<ShopCardItem> shopCardItemList;
    std::vector<eng::Ref<eng::Text>> shopCardNums;
    std::vector<eng::Ref<eng::GameObject>> shopCardBuy;
    std::vector<eng::Ref<eng::Text>> shopCardBuyCost;

    void Awake() override;
    void OnEnable() override;

    void ShowDetials();
    void OnButtonClick(eng::GameObject* go);
    void BtnBuy(int index);
    void BuyItem(int index);

    static void Register(eng::TypeBuilder<CardScrollView>& t);
};
