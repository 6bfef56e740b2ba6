#include "game/modes/FlyShootModel.h"

FlyShootModel* FlyShootModel::self = nullptr;

void FlyShootModel::Awake() {
    self = this;
}

void FlyShootModel::OnDestroy() {
    if (self == this) self = nullptr;
}
