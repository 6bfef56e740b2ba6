#include "game/core/Bitch.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/Screen.h"

#include <cmath>

using namespace eng;

void Bitch::Start() {
    setDesignContentScale();
}

void Bitch::OnApplicationPause(bool paused) {
    if (!paused) setDesignContentScale();
}

void Bitch::setDesignContentScale() {
    if (scaleWidth == 0 && scaleHeight != 0) return;
    if (scaleWidth == 0) {
        const int W = Screen::width();
        const int H = Screen::height();
        if (W <= 0 || H <= 0) return;
        const float a = static_cast<float>(W) / static_cast<float>(H);
        const float design = static_cast<float>(DesignWidth) / static_cast<float>(DesignHeight);
        int w = DesignWidth;
        int h = DesignHeight;
        if (a > design)
            w = static_cast<int>(std::floor(a * DesignHeight));
        else if (a < design)
            h = static_cast<int>(std::floor(DesignWidth / a));
        // A screen no wider than the design keeps its own resolution.
        if (static_cast<float>(w) / static_cast<float>(W) >= 1.f) return;
        scaleWidth = w;
        scaleHeight = h;
    }
    if (scaleWidth <= 0 || scaleHeight <= 0) return;
    // The width flips parity at every call, so a resume always sets a resolution that differs from the last one.
    scaleWidth = scaleWidth % 2 == 0 ? scaleWidth + 1 : scaleWidth - 1;
    Log::Debug(scaleWidth, "+++++++++++", scaleHeight);
    Screen::SetResolution(scaleWidth, scaleHeight, true);
}

void Bitch::Register(TypeBuilder<Bitch>&) {}
