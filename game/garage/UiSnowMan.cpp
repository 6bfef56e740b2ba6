/*
 * Plays a small state machine on the animator and moves the body to match it. OnEnable starts the
 * hop; SetCheckAnimation then passes from UP to Down to Idle as clips finish, and AutoMove lifts
 * or lowers the body. Update runs them in that order, so a new state already steers the movement
 * of the same frame. SetState is the one place that changes state, as it also records the height
 * the fall starts from.
 */
#include "game/garage/UiSnowMan.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "game/core/Tool.h"

using namespace eng;

const std::array<std::string, 5> UiSnowMan::stateName{"Idle", "UI", "UP", "Down", "SpecialIdle"};

void UiSnowMan::Register(TypeBuilder<UiSnowMan>& t) {
    t.field("myTF", &UiSnowMan::myTF)
        .field("myBodyTF", &UiSnowMan::myBodyTF)
        .field("myAnimator", &UiSnowMan::myAnimator)
        .field("appearScaleTM", &UiSnowMan::appearScaleTM)
        .field("moveSpeed", &UiSnowMan::moveSpeed)
        .field("downGroundAniTM", &UiSnowMan::downGroundAniTM)
        .field("specialIdleTM", &UiSnowMan::specialIdleTM);
}

void UiSnowMan::OnEnable() {
    SetState(StateEnum::UP);
    if (Transform* body = myBodyTF.get()) {
        // Starts near zero and grows to full size over appearScaleTM while the body already rises.
        body->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
        Tweens::Scale(*body, 1.f, appearScaleTM);
    }
    curSpeicalIdle = 0.f;
    bemove = true;
}

void UiSnowMan::SetState(StateEnum state) {
    // Leaving UP for any state ends the climb, so a cheer in mid-hop also begins a fall, from the
    // height stored here.
    if (curStateEnum == StateEnum::UP && state != StateEnum::UP) {
        beMoveUp = false;
        if (Transform* body = myBodyTF.get()) disHeight = body->localPosition().y;
    }
    if (state == StateEnum::UP) beMoveUp = true;
    curStateEnum = state;
    curSpeicalIdle = 0.f;
    if (Animator* a = myAnimator.get()) a->SetInteger("StateI", static_cast<int>(state));
}

bool UiSnowMan::Played(const char* state) const {
    const Animator* a = myAnimator.get();
    if (!a) return false;
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    return info.IsName(state) && info.normalizedTime >= 1.f;
}

void UiSnowMan::Update() {
    SetCheckAnimation();
    AutoMove();
}

void UiSnowMan::SetCheckAnimation() {
    switch (curStateEnum) {
    case StateEnum::Idle:
        curSpeicalIdle += Tool::deltaTime;
        // SetState resets the timer, so the idle time is counted afresh after each special idle.
        if (curSpeicalIdle > specialIdleTM) {
            curSpeicalIdle = 0.f;
            SetState(StateEnum::SpecialIdle);
        }
        break;
    case StateEnum::UP:
        if (Played("UP")) SetState(StateEnum::Down);
        break;
    case StateEnum::Down:
        if (Played("Down")) SetState(StateEnum::Idle);
        break;
    case StateEnum::UI:
        if (Played("UI")) SetState(StateEnum::Idle);
        break;
    case StateEnum::SpecialIdle:
        if (Played("SpecialIdle")) SetState(StateEnum::Idle);
        break;
    }
    // Catches a step that went below the ground and puts the body back at its origin.
    if (Transform* body = myBodyTF.get(); body && body->localPosition().y < 0.f) body->SetLocalPosition(Vector3());
}

void UiSnowMan::AutoMove() {
    Transform* body = myBodyTF.get();
    if (!bemove || !body) return;
    const float step = moveSpeed * Tool::deltaTime;
    if (beMoveUp) {
        body->Translate(Vector3::up() * step, Space::Self);
        return;
    }
    if (body->localPosition().y <= 0.f) {
        body->SetLocalPosition(Vector3());
        // Once landed, the body stays put until the next OnEnable; later states only animate.
        bemove = false;
        return;
    }
    if (curStateEnum == StateEnum::Down) {
        const Animator* a = myAnimator.get();
        const AnimatorStateInfo info = a ? a->GetCurrentAnimatorStateInfo(0) : AnimatorStateInfo{};
        // A zero or negative setting would break the division below, so the whole clip is used
        // instead.
        const float land = downGroundAniTM > 0.f ? downGroundAniTM : 1.f;
        // Until the animator has really entered "Down", the body waits at disHeight.
        const float t = info.IsName("Down") ? info.normalizedTime : 0.f;
        Vector3 p = body->localPosition();
        // Falls linearly: from height 2 with land 0.6, the body is at 1 when t is 0.3 and at 0
        // from 0.6 on.
        p.y = t < land ? disHeight * (1.f - t / land) : 0.f;
        body->SetLocalPosition(p);
        return;
    }
    // Any other state entered in mid-air sinks at the speed of the climb.
    body->Translate(Vector3::up() * -step, Space::Self);
}
