/*
 * TurnRed starts a flash, Update lets it run for stillTM seconds, then SetInit restores the normal
 * look and the object deactivates itself. beMestailColor picks the method for the whole list:
 * recolouring a material, or switching objects on and off.
 */
#include "game/player/SetTurnRed.h"

#include "engine/core/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "game/core/Tool.h"

using namespace eng;

namespace {
// The renderer of a red object, when it has the tint material on top of its own.
Renderer* Tinted(GameObject* go) {
    if (!go) return nullptr;
    Renderer* r = go->GetComponent<Renderer>();
    // With a single material, back() would be the object's own one, so such objects are passed
    // over and never recoloured.
    return r && r->materials.size() > 1 ? r : nullptr;
}
} // namespace

void SetTurnRed::OnEnable() {
    SetInit();
}

void SetTurnRed::SetInit() {
    for (const Ref<GameObject>& o : redColorObjs) {
        GameObject* go = o.get();
        if (!go) continue;
        if (beMestailColor) {
            if (Renderer* r = Tinted(go)) r->materials.back().SetColor("_TintColor", oldcol);
        } else {
            go->SetActive(false);
        }
    }
}

void SetTurnRed::TurnRed() {
    // A hit during a running flash restarts the full stillTM instead of adding a second flash.
    curTM = 0.f;
    // Activation comes before the loop because OnEnable calls SetInit, which would wipe out red
    // that had already been applied.
    gameObject().SetActive(true);
    for (const Ref<GameObject>& o : redColorObjs) {
        GameObject* go = o.get();
        if (!go) continue;
        if (!beMestailColor)
            go->SetActive(true);
        else if (Renderer* r = Tinted(go))
            r->materials.back().SetColor("_TintColor", Color(1.f, 0.f, 0.f, 0.25f));
    }
}

void SetTurnRed::Update() {
    curTM += Tool::deltaTime;
    if (curTM >= stillTM) {
        SetInit();
        gameObject().SetActive(false);
    }
}

void SetTurnRed::Register(TypeBuilder<SetTurnRed>& t) {
    t.field("beMestailColor", &SetTurnRed::beMestailColor)
        .field("stillTM", &SetTurnRed::stillTM)
        .field("redColorObjs", &SetTurnRed::redColorObjs)
        .field("oldcol", &SetTurnRed::oldcol)
        .method("TurnRed", &SetTurnRed::TurnRed)
        .method("SetInit", &SetTurnRed::SetInit);
}
