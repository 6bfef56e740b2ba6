/*
 * Steps through pointEffects with the index pointEffI, on one of two clocks: Update counts
 * seconds, while UpdateAnima reads the progress of the watched state. Both hand the due point to
 * Fire, which acts on it and moves the index on. A call fires at most one point, so the list must
 * be sorted by aniTime, and points with equal times go off on successive calls.
 */
#include "game/player/AddAnimaEffect.h"

#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/ui/UiMgr.h"

using namespace eng;

void AddAnimaEffect::OnEnable() {
    SetInitAnima();
    pointEffI = 0;
    curTime = 0.f;
}

void AddAnimaEffect::SetInitAnima() {
    for (const AnimaPointEffect& e : pointEffects)
        if (!e.beCreatObj)
            if (GameObject* o = e.placedObj.get()) o->SetActive(false);
}

void AddAnimaEffect::SetAddAnima(Animator* anim, const std::string& curStateName) {
    myAnimator = anim;
    curAniName = curStateName;
    gameObject().SetActive(true);
    // OnEnable does this only when the object was hidden; an effect already showing needs the
    // reset here.
    pointEffI = 0;
}

void AddAnimaEffect::Update() {
    if (!beUpdateOnTime) return;
    curTime += Time::deltaTime();
    if (pointEffI < static_cast<int>(pointEffects.size()) &&
        curTime > pointEffects[static_cast<size_t>(pointEffI)].aniTime)
        Fire();
}

void AddAnimaEffect::UpdateAnima() {
    Animator* a = myAnimator.get();
    if (!a || pointEffI >= static_cast<int>(pointEffects.size())) return;
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    if (!info.IsName(curAniName)) return;
    // With aniTime 0.5 the point fires at the first call that finds the state half played or
    // later.
    if (info.normalizedTime >= pointEffects[static_cast<size_t>(pointEffI)].aniTime) Fire();
}

// Needs pointEffI to be inside the list, which both callers check first.
void AddAnimaEffect::Fire() {
    // Copied: a spawn may wake objects that change this list's owner.
    const AnimaPointEffect e = pointEffects[static_cast<size_t>(pointEffI)];
    Data* d = Data::self;
    if (!e.beCreatObj) {
        if (GameObject* o = e.placedObj.get()) o->SetActive(!e.beDisappearObj);
    } else if (e.effectObj && d) {
        if (e.beUIAni) {
            if (Pool* pool = d->uiPool.get())
                if (GameObject* go = pool->SetSpawn(e.effectObj, Vector3::zero()))
                    if (auto* rt = dynamic_cast<RectTransform*>(&go->transform()); rt && UiMgr::self)
                        rt->SetAnchoredPosition3D(UiMgr::self->SetPosInCanvas(e.setIn, e.disPos));
        } else if (Pool* pool = d->objectPool.get()) {
            // disPos is an offset once a base is found: with effectPos at (5, 0, 3) and disPos (0,
            // 2, 0) the copy appears at (5, 2, 3). With no base it is the world position itself.
            Vector3 at = e.disPos;
            const Transform* from = e.effectPos.get();
            if (e.beCameraPos) {
                if (Camera* cam = Camera::main()) at += cam->transform().position();
            } else if (from) {
                at += from->position();
            }
            // The rotation comes from effectPos even when the camera gave the position.
            const Quaternion rot = e.beSetRotatioin && from ? from->rotation() : Quaternion::identity();
            pool->SetSpawn(e.effectObj, at, rot);
        }
    }
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && e.effectAudioClip) s->SetPlayEffectAC(e.effectAudioClip);
    ++pointEffI;
    if (pointEffI >= static_cast<int>(pointEffects.size()) && !beUnDisableByOverAni) gameObject().SetActive(false);
}

void AddAnimaEffect::Register(TypeBuilder<AddAnimaEffect>& t) {
    // pointEffI and curTime are not listed; OnEnable resets them.
    t.field("myAnimator", &AddAnimaEffect::myAnimator)
        .field("curAniName", &AddAnimaEffect::curAniName)
        .field("beUpdateOnTime", &AddAnimaEffect::beUpdateOnTime)
        .field("beUnDisableByOverAni", &AddAnimaEffect::beUnDisableByOverAni)
        .field("pointEffects", &AddAnimaEffect::pointEffects)
        .method("SetInitAnima", &AddAnimaEffect::SetInitAnima)
        .method("UpdateAnima", &AddAnimaEffect::UpdateAnima);
}
