#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

// One toast: its text rises a little, stays, fades out and hides, then the end action runs.
class ShowWordTips : public eng::Behaviour {
public:
    static constexpr float kRise = 100.f;
    static constexpr float kRiseTime = 0.3f;
    static constexpr float kHoldTime = 1.f;
    static constexpr float kFadeStep = 0.05f;
    static constexpr float kTailTime = 0.3f;

    // The moving part of the tip.
    eng::Ref<eng::RectTransform> thisTF;
    eng::Ref<eng::Text> wordTip;
    std::function<void()> endAction;
    // Where thisTF starts each showing.
    eng::Vector3 initPos;

    void Awake() override;
    // Shows the tip with this text from the start, fully opaque.
    void ShowWordTip(const std::string& tip, std::function<void()> action);

    static void Register(eng::TypeBuilder<ShowWordTips>& t);

private:
    eng::Routine Play();
    eng::RoutineHandle playing_;
};
