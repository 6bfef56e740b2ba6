/*
 * Counts three real seconds down on a text, then hides the object, releases a pause and restarts
 * the music. Enabling the object starts it all: the shrinking digit is a tween, while the digit
 * changes and the ending come from the Count routine.
 */
#include "game/level/CountDown.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/TimeScale.h"
#include "game/core/Tool.h"

using namespace eng;

void CountDown::OnEnable() {
    if (Transform* t = CountDownText.get()) {
        // A tween left from an earlier showing would fight the new one, and the scale must be back
        // at 1 because the new tween starts from it. Three loops of one second match the three
        // digits.
        Tweens::Kill(t);
        t->SetLocalScale(Vector3(1.f, 1.f, 1.f));
        Tweens::Scale(*t, 0.1f, 1.f).SetLoops(3, LoopType::Restart).SetUpdate(true);
    }
    Show("3");
    StartRoutine(Count());
}

void CountDown::Show(const char* digit) {
    if (Transform* t = CountDownText.get())
        if (Text* text = t->gameObject().GetComponent<Text>()) text->text = digit;
}

Routine CountDown::Count() {
    const float t0 = Tool::unscaledTime;
    // All waits measure from the same t0, so a late frame does not add up: if "2" appears at 1.02
    // s, "1" is still due at 2 s.
    while (Tool::unscaledTime - t0 < 1.f)
        co_await NextFrame{};
    Show("2");
    while (Tool::unscaledTime - t0 < 2.f)
        co_await NextFrame{};
    Show("1");
    while (Tool::unscaledTime - t0 < 3.f)
        co_await NextFrame{};
    gameObject().SetActive(false);
    TimeScale::SetPause(false);
    if (SoundEffectMgr* s = SoundEffectMgr::self)
        if (AudioSource* bg = s->bgAS.get()) bg->Play();
}

void CountDown::Register(TypeBuilder<CountDown>& t) {
    t.field("CountDownText", &CountDown::CountDownText);
}
