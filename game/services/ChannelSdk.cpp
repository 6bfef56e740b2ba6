/*
 * Picks the store channel's wrapper component once, at waking, and adds it to an object that
 * survives scene loads. The choice depends on the build switches, which must already be awake.
 */
#include "game/services/ChannelSdk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/InitSet.h"
#include "game/services/AnZhi.h"
#include "game/services/BaiduInit.h"
#include "game/services/OppoInit.h"
#include "game/services/SanLiuLing.h"

ChannelSdk* ChannelSdk::self = nullptr;

void ChannelSdk::Awake() {
    // A later duplicate destroys its whole object before adding anything, so no second wrapper
    // appears; its OnDestroy then leaves the first holder's pointer alone.
    if (self && self != this) {
        eng::Object::Destroy(&gameObject());
        return;
    }
    self = this;
    eng::Object::DontDestroyOnLoad(&gameObject());
    // The object stays registered and persistent even here, only without a wrapper.
    if (!InitSet::self) {
        eng::Log::Warning("ChannelSdk: no build switches woke before it; no channel SDK in this run");
        return;
    }
    AddWrapper(gameObject(), InitSet::self->buildChannel);
}

void ChannelSdk::OnDestroy() {
    if (self == this) self = nullptr;
}

bool ChannelSdk::AddWrapper(eng::GameObject& go, BuildChannnel channel) {
    switch (channel) {
    case BuildChannnel::QH_360:
        go.AddComponent<SanLiuLing>();
        return true;
    case BuildChannnel::百度:
        go.AddComponent<BaiduInit>();
        return true;
    case BuildChannnel::安智:
        go.AddComponent<AnZhi>();
        return true;
    case BuildChannnel::OPPO广告:
        go.AddComponent<OppoInit>();
        return true;
    default:
        return false;
    }
}
