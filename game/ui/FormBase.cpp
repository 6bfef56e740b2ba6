/*
 * Ties a form to the back key and destroys its object on request.
 */
#include "game/ui/FormBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeBuilder.h"
#include "game/ui/UIMgrControl.h"

using namespace eng;

void FormBase::DoInit() {
    UIMgrControl* control = GetComponent<UIMgrControl>();
    if (!control) return;
    // A pointer to a virtual method still dispatches, so a derived form's BtnBack is the one that
    // runs.
    control->SetBtnBack(BindLive(this, &FormBase::BtnBack));
}

bool FormBase::DestroyClose() {
    if (!BeDestroyClose) return false;
    Object::Destroy(&gameObject());
    return true;
}

void FormBase::Register(eng::TypeBuilder<FormBase>& t) {
    t.field("BeDestroyClose", &FormBase::BeDestroyClose);
}
