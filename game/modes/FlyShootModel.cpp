#include "game/modes/FlyShootModel.h"

#include "game/core/Data.h"
#include "game/player/FollowC.h"

FlyShootModel* FlyShootModel::self = nullptr;

void FlyShootModel::Awake() {
    self = this;
}

void FlyShootModel::OnDestroy() {
    if (self == this) self = nullptr;
}

void FlyShootModel::SetFlyModel(FlyModelState state) {
    curFlyModelState = state;
    FollowC* plane = FollowC::self;
    switch (state) {
    case FlyModelState::Fly_Start:
        if (Data::self) Data::self->beFlyModel = true;
        beChangeBackGround = false;
        if (plane) plane->SetFlyModel(this, true);
        break;
    case FlyModelState::Fly_Run:
        if (plane) plane->SetFlyControl(true);
        break;
    default:
        break;
    }
}

void FlyShootModel::SetChangeFlyBackGround() {
    beChangeBackGround = true;
}
