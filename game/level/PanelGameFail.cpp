#include "game/level/PanelGameFail.h"

#include "engine/core/GameObject.h"
#include "game/ui/UiMgr.h"

PanelGameFail* PanelGameFail::self = nullptr;

void PanelGameFail::Awake() {
    self = this;
}

void PanelGameFail::OnDestroy() {
    if (self == this) self = nullptr;
}

void PanelGameFail::OpenPanel() {
    if (!self && UiMgr::self)
        if (eng::Transform* t = UiMgr::self->GetPanel("PanelFail"))
            self = t->gameObject().GetComponent<PanelGameFail>();
    if (self) self->gameObject().SetActive(true);
}

bool PanelGameFail::bePanelActive() {
    return self && self->gameObject().activeInHierarchy();
}
