#include "game/services/SanLiuLing.h"

SanLiuLing* SanLiuLing::self = nullptr;

void SanLiuLing::SetLandScape() {}

void SanLiuLing::Awake() {
    self = this;
}

void SanLiuLing::OnDestroy() {
    if (self == this) self = nullptr;
}
