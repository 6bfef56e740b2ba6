/*
 * Builds tweens for transforms, rects and arbitrary values, registers them with the current
 * engine's tween system and hands back handles. The transform helpers wrap a property in a getter
 * and setter pair and pass it to Make, which the To overloads call directly; rotations and
 * sequences have their own tween types and skip Make. Creation goes through System, which logs
 * when no engine runs, while queries, kills and pauses go through ExistingSystem and quietly
 * report zero or false.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tween/RotationTween.h"
#include "engine/tween/TweenSequence.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweener.h"

#include <memory>
#include <utility>

namespace eng {

namespace {

TweenSystem* System() {
    Engine* e = Engine::Current();
    if (!e) {
        Log::Error("Tweens: no engine is running; nothing is tweened");
        return nullptr;
    }
    return &e->Module<TweenSystem>();
}

// The tween system when one was made; queries and kills do not make one.
TweenSystem* ExistingSystem() {
    Engine* e = Engine::Current();
    return e ? e->FindModule<TweenSystem>() : nullptr;
}

template <class T>
TweenHandle Make(std::function<T()> get, std::function<void(T)> set, const T& to, float duration, Object* target) {
    // The system is looked up first, so with no engine the caller gets an empty handle and one
    // error, whatever the other arguments are.
    TweenSystem* sys = System();
    if (!sys) return {};
    // Calling an empty std::function throws, so a missing accessor is refused here rather than in
    // the middle of a later tick.
    if (!get || !set) {
        Log::Error("Tweens: a tween needs both a getter and a setter");
        return {};
    }
    auto t = std::make_shared<Tweener<T>>(std::move(get), std::move(set), to, duration);
    // The target is named before the tween is registered, so the system can find it by target from
    // the start.
    t->AddTarget(target);
    sys->Add(t);
    return TweenHandle(t);
}

// Getter and setter of one property of a transform, through a Ref that reads null once it is gone.
template <class T, class Get, class Set> TweenHandle On(Transform& tr, Get get, Set set, const T& to, float d) {
    // The lambdas hold a Ref and not the reference itself, since the tween can outlive the
    // transform. Once it is gone, the getter yields a default value and the setter does nothing.
    Ref<Transform> ref(&tr);
    return Make<T>([ref, get] { return ref ? get(*ref) : T{}; },
                   [ref, set](T v) {
                       if (Transform* t = ref.get()) set(*t, v);
                   },
                   to, d, &tr);
}

// Same as On, but typed to RectTransform so that the accessors can reach anchoredPosition.
template <class T, class Get, class Set> TweenHandle OnRect(RectTransform& rt, Get get, Set set, const T& to, float d) {
    Ref<RectTransform> ref(&rt);
    return Make<T>([ref, get] { return ref ? get(*ref) : T{}; },
                   [ref, set](T v) {
                       if (RectTransform* t = ref.get()) set(*t, v);
                   },
                   to, d, &rt);
}

// The vector properties of a transform that tweens move as a whole or along one axis.
Vector3 GetPosition(Transform& x) {
    return x.position();
}
void SetPosition(Transform& x, Vector3 v) {
    x.SetPosition(v);
}
Vector3 GetLocalPosition(Transform& x) {
    return x.localPosition();
}
void SetLocalPosition(Transform& x, Vector3 v) {
    x.SetLocalPosition(v);
}
Vector3 GetLocalScale(Transform& x) {
    return x.localScale();
}
void SetLocalScale(Transform& x, Vector3 v) {
    x.SetLocalScale(v);
}

using VectorGet = Vector3 (*)(Transform&);
using VectorSet = void (*)(Transform&, Vector3);

// Tweens one component of a vector property, with axis 0, 1 or 2 for x, y or z. The setter reads
// the whole vector again at each step and replaces just that component, so the other two keep
// whatever was written meanwhile and tweens on different axes can run side by side. With (1, 2,
// 3), axis 1 and a value of 5, it writes (1, 5, 3).
TweenHandle OnAxis(Transform& tr, VectorGet get, VectorSet set, int axis, float to, float d) {
    return On<float>(
        tr, [get, axis](Transform& x) { return get(x)[axis]; },
        [get, set, axis](Transform& x, float v) {
            Vector3 p = get(x);
            p[axis] = v;
            set(x, p);
        },
        to, d);
}

// Rotations get a tween type of their own, which receives the mode and the local flag, instead of
// a getter and setter pair. It is handed the transform directly, so no target is added here.
TweenHandle MakeRotation(Transform& t, const Vector3& euler, float duration, RotateMode mode, bool local) {
    TweenSystem* sys = System();
    if (!sys) return {};
    auto r = std::make_shared<RotationTween>(t, euler, duration, mode, local);
    sys->Add(r);
    return TweenHandle(r);
}

} // namespace

// The Move family works on the world position, the MoveLocal family on the position relative to
// the parent.
TweenHandle Tweens::Move(Transform& t, const Vector3& to, float duration) {
    return On<Vector3>(t, GetPosition, SetPosition, to, duration);
}

TweenHandle Tweens::MoveX(Transform& t, float to, float duration) {
    return OnAxis(t, GetPosition, SetPosition, 0, to, duration);
}

TweenHandle Tweens::MoveY(Transform& t, float to, float duration) {
    return OnAxis(t, GetPosition, SetPosition, 1, to, duration);
}

TweenHandle Tweens::MoveZ(Transform& t, float to, float duration) {
    return OnAxis(t, GetPosition, SetPosition, 2, to, duration);
}

TweenHandle Tweens::MoveLocal(Transform& t, const Vector3& to, float duration) {
    return On<Vector3>(t, GetLocalPosition, SetLocalPosition, to, duration);
}

TweenHandle Tweens::MoveLocalX(Transform& t, float to, float duration) {
    return OnAxis(t, GetLocalPosition, SetLocalPosition, 0, to, duration);
}

TweenHandle Tweens::MoveLocalY(Transform& t, float to, float duration) {
    return OnAxis(t, GetLocalPosition, SetLocalPosition, 1, to, duration);
}

TweenHandle Tweens::MoveLocalZ(Transform& t, float to, float duration) {
    return OnAxis(t, GetLocalPosition, SetLocalPosition, 2, to, duration);
}

TweenHandle Tweens::MoveAnchored(RectTransform& t, const Vector2& to, float duration) {
    return OnRect<Vector2>(
        t, [](RectTransform& x) { return x.anchoredPosition(); },
        [](RectTransform& x, Vector2 v) { x.SetAnchoredPosition(v); }, to, duration);
}

// The y is read back at each write, so this can run together with MoveAnchoredY without either
// undoing the other.
TweenHandle Tweens::MoveAnchoredX(RectTransform& t, float to, float duration) {
    return OnRect<float>(
        t, [](RectTransform& x) { return x.anchoredPosition().x; },
        [](RectTransform& x, float v) { x.SetAnchoredPosition(Vector2(v, x.anchoredPosition().y)); }, to, duration);
}

TweenHandle Tweens::MoveAnchoredY(RectTransform& t, float to, float duration) {
    return OnRect<float>(
        t, [](RectTransform& x) { return x.anchoredPosition().y; },
        [](RectTransform& x, float v) { x.SetAnchoredPosition(Vector2(x.anchoredPosition().x, v)); }, to, duration);
}

TweenHandle Tweens::Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return MakeRotation(t, euler, duration, mode, false);
}

TweenHandle Tweens::RotateLocal(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return MakeRotation(t, euler, duration, mode, true);
}

TweenHandle Tweens::Scale(Transform& t, const Vector3& to, float duration) {
    return On<Vector3>(t, GetLocalScale, SetLocalScale, to, duration);
}

TweenHandle Tweens::Scale(Transform& t, float to, float duration) {
    // One factor for all three axes: 2 becomes (2, 2, 2).
    return Scale(t, Vector3(to, to, to), duration);
}

TweenHandle Tweens::ScaleX(Transform& t, float to, float duration) {
    return OnAxis(t, GetLocalScale, SetLocalScale, 0, to, duration);
}

TweenHandle Tweens::ScaleY(Transform& t, float to, float duration) {
    return OnAxis(t, GetLocalScale, SetLocalScale, 1, to, duration);
}

TweenHandle Tweens::ScaleZ(Transform& t, float to, float duration) {
    return OnAxis(t, GetLocalScale, SetLocalScale, 2, to, duration);
}

// Inside this class the plain name Color means this method, so the type has to be written
// eng::Color.
TweenHandle Tweens::Color(std::function<eng::Color()> get, std::function<void(eng::Color)> set, const eng::Color& to,
                          float duration, Object* target) {
    return To(std::move(get), std::move(set), to, duration, target);
}

TweenHandle Tweens::Fade(std::function<eng::Color()> get, std::function<void(eng::Color)> set, float alpha,
                         float duration, Object* target) {
    // Make can't catch this case: it would receive the lambdas below, which are never empty even
    // when the functions they capture are.
    if (!get || !set) {
        Log::Error("Tweens: a tween needs both a getter and a setter");
        return {};
    }
    // Both lambdas need get, so it is copied into each and not moved.
    return Make<float>([get] { return get().a; },
                       [get, set](float a) {
                           // Starting from the current colour keeps changes made to red, green and
                           // blue during the fade: (1, 0.5, 0, 1) at alpha 0.25 is written as (1,
                           // 0.5, 0, 0.25).
                           eng::Color c = get();
                           c.a = a;
                           set(c);
                       },
                       alpha, duration, target);
}

TweenHandle Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                       Object* target) {
    return Make<float>(std::move(get), std::move(set), to, duration, target);
}

TweenHandle Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, const Vector2& to,
                       float duration, Object* target) {
    return Make<Vector2>(std::move(get), std::move(set), to, duration, target);
}

TweenHandle Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, const Vector3& to,
                       float duration, Object* target) {
    return Make<Vector3>(std::move(get), std::move(set), to, duration, target);
}

TweenHandle Tweens::To(std::function<eng::Color()> get, std::function<void(eng::Color)> set, const eng::Color& to,
                       float duration, Object* target) {
    return Make<eng::Color>(std::move(get), std::move(set), to, duration, target);
}

// The sequence is registered while still empty, so it should be filled through the handle before
// the tween pass first advances it. Tweens put into it were registered on their own when made; the
// system skips them once they are nested and drops them after its next pass.
SequenceHandle Tweens::Sequence() {
    TweenSystem* sys = System();
    if (!sys) return {};
    auto s = std::make_shared<TweenSequence>();
    sys->Add(s);
    return SequenceHandle(s);
}

// Returns 0 for a null target as well as when no tween system exists, so a null never turns into
// KillAll.
int Tweens::Kill(Object* target, bool complete) {
    TweenSystem* sys = ExistingSystem();
    return sys ? sys->Kill(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
    TweenSystem* sys = ExistingSystem();
    return sys ? sys->KillAll(complete) : 0;
}

// Reaches a sequence as a whole when one of its children names the target; the child is not paused
// by itself.
int Tweens::Pause(Object* target) {
    TweenSystem* sys = ExistingSystem();
    return sys ? sys->Pause(target) : 0;
}

int Tweens::Play(Object* target) {
    TweenSystem* sys = ExistingSystem();
    return sys ? sys->Play(target) : 0;
}

bool Tweens::IsTweening(Object* target) {
    TweenSystem* sys = ExistingSystem();
    return sys && sys->IsTweening(target);
}

// A sequence counts as one, however many tweens it holds.
int Tweens::ActiveCount() {
    TweenSystem* sys = ExistingSystem();
    return sys ? sys->ActiveCount() : 0;
}

} // namespace eng
