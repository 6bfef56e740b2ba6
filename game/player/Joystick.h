#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

// The HUD's drag stick: one pointer moves a knob inside a ring and lights one of two arrows. The HUD reads only
// whether it is held and whether the knob stands right of the ring's centre.
class Joystick : public eng::Behaviour,
                 public eng::IPointerDownHandler,
                 public eng::IDragHandler,
                 public eng::IEndDragHandler,
                 public eng::IPointerClickHandler {
public:
    // Width of the reference canvas the stick measures in.
    static constexpr float kReferenceWidth = 960.f;

    eng::Ref<eng::RectTransform> joystickCenter;
    eng::Ref<eng::RectTransform> joystickBackground;
    eng::Ref<eng::RectTransform> joystickRect;
    eng::Ref<eng::Transform> leftFlag;
    eng::Ref<eng::Transform> rightFlag;
    float radius = 70.f;
    eng::Ref<eng::GameObject> leftFlag1, leftFlag2, rightFlag1, rightFlag2;
    bool isClick = false;
    eng::Vector2 clickPosition;

    void Awake() override;
    void Start() override;
    void Update() override;

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnDrag(eng::PointerEventData& eventData) override;
    void OnEndDrag(eng::PointerEventData& eventData) override;
    void OnPointerClick(eng::PointerEventData& eventData) override;
    // The release without an event.
    void OnEndDrag();

    void ChangeAlpha(float alphaValue);
    void JoystickController();
    // The knob's anchored x, and the ring's: the HUD moves right when the first is at or right of the second.
    float KnobX() const;
    float RingX() const;
};
