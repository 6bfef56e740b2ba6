/*
 * Publishes one component as the shared holder of effect and model templates. Awake sets self and
 * keeps the object across scene loads, so readers in later scenes find the same instance. Register
 * ties the editor's values to the fields by name.
 */
#include "game/core/CommonObj.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

CommonObj* CommonObj::self = nullptr;

void CommonObj::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void CommonObj::OnDestroy() {
    // Only the current holder clears the pointer: if a newer instance has already taken over self,
    // destroying the older one must not leave readers with null.
    if (self == this) self = nullptr;
}

void CommonObj::Register(eng::TypeBuilder<CommonObj>& t) {
    t.field("uiHurtNumObj", &CommonObj::uiHurtNumObj)
        .field("uiCriticalHurtNumObj", &CommonObj::uiCriticalHurtNumObj)
        .field("BiontHpObj", &CommonObj::BiontHpObj)
        .field("PlayerDialogue", &CommonObj::PlayerDialogue)
        .field("FlyDialogObj", &CommonObj::FlyDialogObj)
        .field("FlyModelChangeAni", &CommonObj::FlyModelChangeAni)
        .field("pkFaceAni", &CommonObj::pkFaceAni)
        .field("pkFingleEffect", &CommonObj::pkFingleEffect)
        .field("pkNomalEffect", &CommonObj::pkNomalEffect)
        .field("RepairAni", &CommonObj::RepairAni)
        .field("ChangeRoleAni", &CommonObj::ChangeRoleAni)
        .field("tramsHTcameraEffect", &CommonObj::tramsHTcameraEffect)
        .field("followCTransformRoundEffect", &CommonObj::followCTransformRoundEffect)
        .field("transformBreakEffect", &CommonObj::transformBreakEffect)
        .field("transCombinAni", &CommonObj::transCombinAni)
        .field("UiRole_Tank", &CommonObj::UiRole_Tank)
        .field("UiRole_Plane", &CommonObj::UiRole_Plane);
}
