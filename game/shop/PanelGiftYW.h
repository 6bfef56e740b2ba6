#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// The small currency pack placed in a scene: diamonds, coins and tank debris, bought once. No code opens it; it runs
// while something enables it.
class PanelGiftYW : public eng::Behaviour {
public:
    int sdkID = 0;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBuy;

    void Awake() override;

    void OnEnable() override;
    void OnDisable() override;

    // The pack is bought.
    bool CheckBuy();
    void BuyBack();
    void BtnBuy();
    void BtnBack();

    static void Register(eng::TypeBuilder<PanelGiftYW>& t);

private:
    bool backPushed_ = false;
};
