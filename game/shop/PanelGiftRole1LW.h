#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

// The small tanks pack placed in a scene: tanks 2 and 3, bought once. No code opens it; it runs while something enables
// it.
class PanelGiftRole1LW : public eng::Behaviour {
public:
    int sdkID = 0;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnBuy;
    eng::Ref<eng::GameObject> costNum;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // The pack is bought, or both its tanks are owned (which then marks it bought).
    bool CheckBuy();
    void BuyBack();
    void BtnBuy();
    void BtnBack();

    static void Register(eng::TypeBuilder<PanelGiftRole1LW>& t);

private:
    bool backPushed_ = false;
};
