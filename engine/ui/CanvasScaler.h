#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"

namespace eng {

// Sets the scale factor of the root canvas on its object from the screen size. The canvas
// asks for it whenever it lays out (each frame and on resolution changes).
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    float scaleFactor = 1.f; // ConstantPixelSize
    Vector2 referenceResolution{960.f, 540.f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.f; // 0 follows the width, 1 the height, log-blended between
    float referencePixelsPerUnit = 100.f;
    float fallbackScreenDPI = 96.f;
    float defaultSpriteDPI = 96.f;

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(TypeBuilder<CanvasScaler>& t);

private:
    void Relayout();
};

} // namespace eng
