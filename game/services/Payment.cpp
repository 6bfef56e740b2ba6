#include "game/services/Payment.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/JavaClass.h"
#include "game/core/InitSet.h"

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

namespace {
std::string ChannelText(const char* method, const char* editorText) {
    if (!eng::Application::isMobilePlatform()) return editorText;
    eng::JavaClass pay = eng::JavaClass::Find(Payment::kChannelPayClass);
    if (!pay) return {};
    eng::JavaResult<std::string> r = pay.CallStatic<std::string>(method);
    if (!r) {
        eng::Log::Error("Payment: ", method, " failed: ", r.error());
        return {};
    }
    return r.value();
}
} // namespace

bool Payment::GetIsMoreGame() {
    if (!eng::Application::isMobilePlatform()) return false;
    eng::JavaClass pay = eng::JavaClass::Find(kChannelPayClass);
    if (!pay) return false;
    eng::JavaResult<bool> r = pay.CallStatic<bool>("haveMoreGame");
    return r.ok() && r.value();
}

void Payment::SetMoreGame() {
    if (!GetIsMoreGame()) return;
    if (eng::JavaClass pay = eng::JavaClass::Find(kChannelPayClass)) pay.CallStatic("startMoreGame");
}

std::string Payment::GetAbout() {
    return ChannelText("getaboutstr", kEditorAbout);
}

std::string Payment::GetHelp() {
    return ChannelText("gethelpstr", kEditorHelp);
}

void Payment::ExitGame() {}

bool Payment::GetIsHavaInternet() {
    return InitSet::self && InitSet::self->beInter;
}

void Payment::InitOperator() {}
