/*
 * Hooks the button's click to BtnClick in Awake. The listener holds a Ref, so a click that comes
 * after the component is gone does nothing.
 */
#include "game/shop/BtnActivity.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"

void BtnActivity::Awake() {
    if (eng::Button* b = gameObject().GetComponent<eng::Button>()) {
        eng::Ref<BtnActivity> me(this);
        b->onClick.AddListener([me] {
            if (BtnActivity* a = me.get()) a->BtnClick();
        });
    }
}

void BtnActivity::Register(eng::TypeBuilder<BtnActivity>& t) {
    t.method("BtnClick", &BtnActivity::BtnClick);
}
