#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"

// A smaller panel base: a back key through the object's UIMgrControl and an optional destroy on close.
class FormBase : public eng::Behaviour {
public:
    bool BeDestroyClose = false;

    virtual void BtnBack() {}

    // Makes BtnBack the back-key action of the object's UIMgrControl, when it has one.
    void DoInit();
    void DoDispose() {}
    // Destroys the form's object when BeDestroyClose is set; true when it did.
    bool DestroyClose();

    static void Register(eng::TypeBuilder<FormBase>& t);
};
