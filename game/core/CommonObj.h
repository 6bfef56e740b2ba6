#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// Shared templates and effects set in the editor: damage numbers, the HP bar, dialogue bubbles,
// PK and combined-form effects, and the garage's role models.
class CommonObj : public eng::Behaviour {
public:
    static CommonObj* self;

    eng::PrefabRef uiHurtNumObj;
    eng::PrefabRef uiCriticalHurtNumObj;
    eng::PrefabRef BiontHpObj;
    eng::PrefabRef PlayerDialogue;
    eng::PrefabRef FlyDialogObj;
    eng::PrefabRef FlyModelChangeAni;
    eng::PrefabRef pkFaceAni;
    eng::PrefabRef pkFingleEffect;
    eng::PrefabRef pkNomalEffect;
    eng::PrefabRef RepairAni;
    eng::PrefabRef ChangeRoleAni;
    eng::PrefabRef tramsHTcameraEffect;
    eng::PrefabRef followCTransformRoundEffect;
    eng::PrefabRef transformBreakEffect;
    std::vector<eng::PrefabRef> transCombinAni;
    // The garage models by vehicle index; each carries a UiRole.
    std::vector<eng::PrefabRef> UiRole_Tank;
    std::vector<eng::PrefabRef> UiRole_Plane;

    void Awake() override;
    void OnDestroy() override;

    static void Register(eng::TypeBuilder<CommonObj>& t);
};
