#include "game/services/Payment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

Payment* Payment::self = nullptr;

void Payment::Awake() {
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
}

void Payment::OnDestroy() {
    if (self == this) self = nullptr;
}

void Payment::SetBuy(int index, std::function<void()> succeedAction) {
    if (!self) {
        eng::Log::Warning("Payment: no payment object, purchase ", index, " dropped");
        return;
    }
    self->isPaying = true;
    self->requests.push_back({index, std::move(succeedAction)});
}

bool Payment::GetIsMusicOn() {
    return self ? self->channelMusicOn : true;
}
