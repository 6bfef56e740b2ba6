#include "game/ui/ShowWordTips.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"

#include <algorithm>

using namespace eng;

namespace {

// Game seconds, or real seconds when the game is paused as the wait begins.
Routine DelayTime(float seconds) {
    if (Data::self)
        co_await Data::self->GameDelayTime(seconds);
    else
        co_await WaitSeconds{seconds};
}

} // namespace

void ShowWordTips::Awake() {
    // The template's resting place: every showing starts from there, wherever the last one ended.
    if (RectTransform* t = thisTF.get()) initPos = t->anchoredPosition3D();
}

void ShowWordTips::ShowWordTip(const std::string& tip, std::function<void()> action) {
    gameObject().SetActive(true);
    if (RectTransform* t = thisTF.get()) {
        t->gameObject().SetActive(true);
        Tweens::Kill(t);
        t->SetAnchoredPosition3D(initPos);
    }
    if (Text* text = wordTip.get()) text->text = tip;
    endAction = std::move(action);
    if (CanvasGroup* group = GetComponent<CanvasGroup>()) group->alpha = 1.f;
    if (playing_) StopRoutine(playing_);
    playing_ = StartRoutine(Play());
}

Routine ShowWordTips::Play() {
    if (RectTransform* t = thisTF.get()) {
        const Vector2 from = t->anchoredPosition();
        Tweens::MoveAnchored(*t, Vector2(from.x, from.y + kRise), kRiseTime);
    }
    co_await DelayTime(kHoldTime);

    // The fade counts frames, so it runs out while the game is paused too.
    Ref<CanvasGroup> group(GetComponent<CanvasGroup>());
    float alpha = 1.f;
    if (group) group->alpha = alpha;
    for (int step = 1; alpha > 0.f; ++step) {
        alpha = std::max(0.f, 1.f - kFadeStep * static_cast<float>(step));
        if (group) group->alpha = alpha;
        co_await NextFrame{};
    }
    co_await DelayTime(kTailTime);

    playing_ = {};
    if (RectTransform* t = thisTF.get()) t->gameObject().SetActive(false);
    if (endAction) {
        auto action = endAction;
        action();
    }
}

void ShowWordTips::Register(eng::TypeBuilder<ShowWordTips>& t) {
    t.field("thisTF", &ShowWordTips::thisTF).field("wordTip", &ShowWordTips::wordTip);
}
