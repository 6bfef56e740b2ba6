#include "game/services/AnZhi.h"

AnZhi* AnZhi::self = nullptr;

void AnZhi::Login() {}

void AnZhi::Awake() {
    self = this;
}

void AnZhi::OnDestroy() {
    if (self == this) self = nullptr;
}
