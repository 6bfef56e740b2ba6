#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

namespace eng {

class Canvas;
class RectTransform;

// Base of everything a canvas draws. An active and enabled graphic with raycastTarget set is
// a target of the pointer event system. Subclasses overriding Awake, OnEnable or OnDisable
// call these versions.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    RectTransform& rectTransform() const;
    // The nearest canvas on this object or above it; null outside any canvas.
    Canvas* canvas() const;
    // A multiplier on the drawn alpha kept apart from color (toggles fade their check mark with it).
    float canvasAlpha() const { return canvasAlpha_; }
    void SetCanvasAlpha(float alpha) { canvasAlpha_ = alpha; }
    // Sizes the rect to the graphic's own content, where it has one.
    virtual void SetNativeSize() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~Graphic() override;

    static void Register(TypeBuilder<Graphic>& t);

private:
    friend class EventSystem;
    int registryIndex_ = -1;
    float canvasAlpha_ = 1.f;
};

} // namespace eng
