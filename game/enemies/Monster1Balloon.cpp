/*
 * Flies a monster in under a balloon, drops it and hands the object over to its Monster1
 * component. StartFlight sets the flying animation, doselfdead pops the balloon and sets the
 * falling speed, and FallAndLand lowers the object to the tank's height. Once the landing clip is
 * done, changerole swaps the two components.
 */
#include "game/enemies/Monster1Balloon.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/enemies/Monster1.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"

#include <algorithm>

using namespace eng;

Monster1* Monster1Balloon::GetMonster() const {
    return GetComponentInParent<Monster1>();
}

void Monster1Balloon::stopcurAni() {
    SkyEnemy::stopcurAni();
    Monster1::ClearEntryFlags(myAnimator.get());
}

void Monster1Balloon::StartFlight() {
    isonland = false;
    Animator* a = myAnimator.get();
    if (a) a->SetBool("isjumpinsky", false);
    stopcurAni();
    if (a) {
        // Set after stopcurAni, which clears this flag along with the other entry flags.
        a->SetBool("isskylog", true);
        a->SetFloat("log", 0.f);
    }
    BeInvincible = true;
}

void Monster1Balloon::keepcurheigh() {
    Transform& tf = transform();
    Vector3 p = tf.position();
    p.y = m_curheigh;
    tf.SetPosition(p);
    // The balloon holds the height; gravity must not build up speed meanwhile.
    if (Rigidbody* rb = myRigidbody.get()) rb->velocity = Vector3::zero();
}

void Monster1Balloon::setidleinsky() {
    speed = 0.f;
    if (Animator* a = myAnimator.get()) a->SetFloat("log", 1.f);
}

void Monster1Balloon::onland() {
    speed = 0.f;
    isonland = true;
    Animator* a = myAnimator.get();
    if (a) a->SetBool("isskylog", false);
    // Has to precede the next line, because it would clear the landing flag again.
    stopcurAni();
    if (a) a->SetBool("isjumpinsky", true);
}

// In the reverse order selfinit would find the balloon disabled, switch it on again and leave the
// monster unregistered.
void Monster1Balloon::changerole() {
    // Enabling the monster runs its ground set-up while this balloon is still enabled, so it registers.
    if (Monster1* m = GetMonster()) m->SetEnabled(true);
    SetEnabled(false);
}

void Monster1Balloon::FallAndLand() {
    Player* tank = Player::self;
    Transform& tf = transform();
    tf.SetPosition(tf.position() + Vector3(0.f, -speed * Tool::deltaTime, 0.f));
    // The held height follows the fall, so a later keepcurheigh doesn't lift the object back up.
    m_curheigh = tf.position().y;
    // The tank's Y serves as ground level. isonland lets onland run once, and the zero speed it
    // sets ends the fall.
    if (tank && m_curheigh - tank->transform().position().y <= 0.f && !isonland) onland();
    // The balloon's step skips the enemy's animation poll, so the landing jump is read here.
    if (Animator* a = myAnimator.get()) curAnimatorStateInfo = a->GetCurrentAnimatorStateInfo(0);
    if (isonland && IsClipDone("jump_insky")) {
        if (Animator* a = myAnimator.get()) a->SetBool("isjumpinsky", false);
        SetState(StateEnum::Stand);
        changerole();
    }
}

// Popping ends the balloon, not the monster: the balloon leaves the sky list and the count, and
// the monster joins the ground list with its own health after landing.
bool Monster1Balloon::doselfdead() {
    if (isDead) return true;
    if (SoundEffectMgr::self) SoundEffectMgr::self->SetPlayEffectAC(qiqiuBOMaudioClip);
    if (Transform* b = ball.get()) b->gameObject().SetActive(false);
    if (Transform* fx = ballbom.get()) {
        // Switching the object off and on restarts the effect even if it was already active.
        fx->gameObject().SetActive(false);
        fx->gameObject().SetActive(true);
    }
    isDead = true;
    // This is the speed that FallAndLand multiplies by the frame time: 5 units per second at 0.02
    // s lowers the object by 0.1.
    speed = falldownSpeed;
    if (GameObject* bar = MyHPTF.get()) Pool::SetRecycleOrDestroy(bar);
    MyHPTF = nullptr;
    if (Data* d = Data::self) {
        d->curAttakEnemyNum -= 1.f;
        auto& list = d->curSkyEnemyBionts;
        list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<Biont>& b) { return b.get() == this; }),
                   list.end());
    }
    // Runs last, so an override finds the balloon already marked dead and off the sky list.
    OnPopped();
    return true;
}

void Monster1Balloon::Update() {
    if (LeaveWhenPassedOrWon(RemovedWhenPassed() ? FollowC::self : nullptr)) return;
    SetBeInCamera();
    // The camera check above still runs on standby; the health bar, body centre and movement wait.
    if (isstandby) return;
    updateBloodBar();
    if (Transform* aim = shoottarpos.get()) bodyCenterV3 = aim->position() + capsuleColliderCenterV3;
    autoMove();
}
