#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace eng {
class Text;
}

// The top bar of the garage and menu screens: diamonds, coins and energy (the countdown while none is left),
// with buttons to the shop's tabs and to the energy purchase. Texts are written only when their value changes.
class TopCompent : public eng::Behaviour {
public:
    eng::Ref<eng::Text> diamondTX;
    eng::Ref<eng::Text> coinsTX;
    eng::Ref<eng::Text> enargyTX;
    eng::Ref<eng::GameObject> diamondBtn;
    eng::Ref<eng::GameObject> coinsBtn;
    eng::Ref<eng::GameObject> enargyBtn;
    int diamondnum = -1;
    int coinsnum = -1;
    int enargynum = -1;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    void showTopData();
    void BtnDiamond();
    void BtnCoins();
    void BtnEnargy();

    static void Register(eng::TypeBuilder<TopCompent>& t);

private:
    void OnClick(eng::GameObject* go);
    // The energy text showed the countdown on the last refresh.
    bool showedCountdown_ = false;
};
