#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

class PanelSelectChapter;

// A second wiring of the chapter hub's buttons, which takes over their clicks when it starts; unlike the hub's
// own it does not wait for the PK button's fly-in.
class BtnControlSelectChapter : public eng::Behaviour {
public:
    eng::Ref<PanelSelectChapter> panelSelectChapter;
    eng::Ref<eng::GameObject> btnStart;
    eng::Ref<eng::GameObject> btnBack;
    eng::Ref<eng::GameObject> btnTank;
    eng::Ref<eng::GameObject> btnPlane;
    eng::Ref<eng::GameObject> btnLeft;
    eng::Ref<eng::GameObject> btnRight;
    eng::Ref<eng::GameObject> btnFindTreasure;
    eng::Ref<eng::GameObject> btnVip;
    eng::Ref<eng::GameObject> btnGift;

    void Start() override;
    void OnEnable() override;
    void OnButtonClick(eng::GameObject* go);

    static void Register(eng::TypeBuilder<BtnControlSelectChapter>& t);
};
