/*
 * Static access to the screen state of the current engine. The module is looked up afresh on each
 * call, so results follow whichever engine is current then. Setters that check their argument do
 * so before the lookup, so a bad value is logged even with no engine.
 */
#include "engine/input/Screen.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/ScreenModule.h"

#include <cmath>

namespace eng {

namespace {
ScreenModule* M() {
    Engine* e = Engine::Current();
    return e ? &e->Module<ScreenModule>() : nullptr;
}
} // namespace

int Screen::width() {
    ScreenModule* m = M();
    // The fallbacks in these getters repeat ScreenModule's initial values and must change with
    // them.
    return m ? m->width : 960;
}

int Screen::height() {
    ScreenModule* m = M();
    return m ? m->height : 540;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width < 1 || height < 1) {
        Log::Error("Screen::SetResolution: refused ", width, " x ", height);
        return;
    }
    ScreenModule* m = M();
    if (!m) return;
    // Set before Resize so that listeners already see the new mode. A mode change at an unchanged
    // size calls no listener.
    m->fullScreen = fullScreen;
    m->Resize(width, height);
}

bool Screen::fullScreen() {
    ScreenModule* m = M();
    return m ? m->fullScreen : true;
}

float Screen::dpi() {
    ScreenModule* m = M();
    return m ? m->dpi : 160.f;
}

void Screen::SetDpi(float dpi) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(dpi > 0.f) || !std::isfinite(dpi)) {
        Log::Error("Screen::SetDpi: refused ", dpi);
        return;
    }
    if (ScreenModule* m = M()) m->dpi = dpi;
}

int Screen::sleepTimeout() {
    ScreenModule* m = M();
    return m ? m->sleepTimeout : SleepTimeout::SystemSetting;
}

void Screen::SetSleepTimeout(int timeout) {
    // Both special values are negative and need their own exemption; 0 is refused and 1 is
    // accepted.
    if (timeout <= 0 && timeout != SleepTimeout::NeverSleep && timeout != SleepTimeout::SystemSetting) {
        Log::Error("Screen::SetSleepTimeout: refused ", timeout);
        return;
    }
    if (ScreenModule* m = M()) m->sleepTimeout = timeout;
}

ScreenOrientation Screen::orientation() {
    ScreenModule* m = M();
    return m ? m->orientation : ScreenOrientation::LandscapeLeft;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    if (ScreenModule* m = M()) m->orientation = orientation;
}

int Screen::AddResolutionListener(std::function<void(int, int)> listener) {
    ScreenModule* m = M();
    // Real ids start at 1, so 0 means nothing was registered, and removing it matches no listener.
    return m ? m->AddListener(std::move(listener)) : 0;
}

void Screen::RemoveResolutionListener(int id) {
    if (ScreenModule* m = M()) m->RemoveListener(id);
}

} // namespace eng
