/*
 * Shows which prop cards are in use and runs the shield card's effect. SetCardTip reads three
 * flags from Data and starts a showCardTip routine for each used card that has a tip slot;
 * tipAniIndex counts the unfinished tips, and when it falls to zero Update begins the wait that
 * hides the tip panel. The shield runs apart from this: SetPlayerShield spawns the effects, and
 * UpdatePlayerShield counts their time, recycles them and clears the flag in Data.
 */
#include "game/garage/CardControlEffect.h"

#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"
#include "game/player/PlayerShield.h"

using namespace eng;

void CardControlEffect::Register(TypeBuilder<CardControlEffect>& t) {
    t.field("useCardTip", &CardControlEffect::useCardTip)
        .field("cardTips", &CardControlEffect::cardTips)
        .field("cardTipPartical", &CardControlEffect::cardTipPartical)
        .field("cardTipAniDelay", &CardControlEffect::cardTipAniDelay)
        .field("allCardTipShowTM", &CardControlEffect::allCardTipShowTM);
}

void CardControlEffect::HideTransform() {
    if (GameObject* g = useCardTip.get()) g->SetActive(false);
    for (const auto* list : {&cardTips, &cardTipPartical})
        for (const auto& t : *list)
            if (Transform* x = t.get()) x->gameObject().SetActive(false);
}

void CardControlEffect::SetCardTip() {
    ++cardTipCalls;
    curCardTip = 0;
    delayCardTip = 0.f;
    tipAniIndex = 0;
    beCardTipAni = true;
    beCardTipAniOver = false;
    HideTransform();
    if (GameObject* g = useCardTip.get()) g->SetActive(true);
    // Update runs only on an active object, and it times both the hiding of the tips and the end
    // of the shield.
    gameObject().SetActive(true);

    // Without Data all three cards count as unused, and the call ends by hiding the panel.
    const Data* d = Data::self;
    const bool used[3] = {d && d->beUseCardAddCoin, d && d->beUseCardShield, d && d->beUseCardAddTime};
    float delay = 0.f;
    bool any = false;
    for (int slot = 0; slot < 3; ++slot) {
        if (!used[slot]) continue;
        if (slot == 1) SetPlayerShield();
        if (slot < static_cast<int>(cardTips.size())) StartRoutine(showCardTip(cardTips[slot], slot, delay));
        // Only a used card adds to the delay, so an unused slot leaves no gap: with coin and time
        // in use and the default 0.4, the tips start at 0 s and 0.4 s.
        delay += cardTipAniDelay;
        any = true;
    }
    if (!any) {
        if (GameObject* g = useCardTip.get()) g->SetActive(false);
        gameObject().SetActive(false);
    }
}

Routine CardControlEffect::showCardTip(Ref<Transform> tip, int slot, float delay) {
    // Counted before the wait, so a tip still waiting for its turn is already included and the end
    // of an earlier one does not start the hide timer too soon.
    ++tipAniIndex;
    if (delay > 0.f) co_await WaitSeconds{delay};
    Transform* t = tip.get();
    if (!t) {
        // A missing tip must report its end too; otherwise the count would not get back to zero
        // and the panel would stay up.
        OnTipAniEnd();
        co_return;
    }
    t->SetLocalScale(Vector3(0.01f, 0.01f, 0.01f));
    t->gameObject().SetActive(true);
    if (slot < static_cast<int>(cardTipPartical.size()))
        if (Transform* p = cardTipPartical[slot].get()) p->gameObject().SetActive(true);
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_PropItem);
    // The tip overshoots, dips and settles at full size in 0.2 + 0.1 + 0.05 + 0.05 = 0.4 seconds,
    // which equals the default stagger, so one tip settles about when the next appears.
    Tweens::Sequence()
        .Append(Tweens::Scale(*t, 1.2f, 0.2f))
        .Append(Tweens::Scale(*t, 0.9f, 0.1f))
        .Append(Tweens::Scale(*t, 1.05f, 0.05f))
        .Append(Tweens::Scale(*t, 1.f, 0.05f))
        .OnComplete(BindLive(this, &CardControlEffect::OnTipAniEnd));
}

void CardControlEffect::OnTipAniEnd() {
    --tipAniIndex;
    if (tipAniIndex <= 0) beCardTipAniOver = true;
}

void CardControlEffect::Update() {
    UpdatePlayerShield();
    if (!beCardTipAniOver) return;
    // Starts counting after the last tip has settled, so allCardTipShowTM is the time the complete
    // set stays visible.
    delayCardTip += Tool::deltaTime;
    if (delayCardTip >= allCardTipShowTM) {
        if (GameObject* g = useCardTip.get()) g->SetActive(false);
        beCardTipAniOver = false;
    }
}

void CardControlEffect::SetPlayerShield() {
    Data* d = Data::self;
    if (!d || !d->beUseCardShield) return;
    beShowPlayerShield = true;
    gameObject().SetActive(true);
    // An effect that is still held is kept and only its clock restarts below, so a repeated call
    // does not stack a second shield on the tank or the plane.
    if (!playerShieldEffect_T && !d->PlayerShieldEffect.empty())
        if (Player* tank = Player::self)
            if (Transform* parent = tank->shieldParent.get())
                playerShieldEffect_T =
                    AddPlayerShield(d->PlayerShieldEffect, parent->position(), parent, tank->shieldPos);
    if (!playerShieldEffect_P && !d->PlaneShieldEffect.empty())
        if (FollowC* plane = FollowC::self)
            if (Transform* parent = plane->shieldParent.get()) {
                GameObject* shield =
                    AddPlayerShield(d->PlaneShieldEffect, parent->position(), parent, plane->shieldPos);
                if (shield) {
                    // Resets the local rotation and scale, so the effect takes on the orientation
                    // and size of its parent.
                    shield->transform().SetLocalRotation(Quaternion::identity());
                    shield->transform().SetLocalScale(Vector3::one());
                }
                playerShieldEffect_P = shield;
            }
    showShieldTM = 0.f;
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(s->E_PropShieldApp);
}

GameObject* CardControlEffect::AddPlayerShield(const PrefabRef& effect, const Vector3& position, Transform* parent,
                                               const Vector3& localPos) {
    Pool* pool = Data::self ? Data::self->objectPool.get() : nullptr;
    if (!pool) {
        Log::Error("CardControlEffect: no world pool; the shield effect is not shown");
        return nullptr;
    }
    GameObject* go = pool->SetSpawn(effect, position, Quaternion::identity(), parent, true);
    if (!go) return nullptr;
    go->SetActive(true);
    // The object itself sits at its parent's origin; the offset goes to the PlayerShield
    // component, if there is one.
    go->transform().SetLocalPosition(Vector3());
    if (PlayerShield* shield = go->GetComponent<PlayerShield>()) shield->SetShieldPosition(localPos);
    return go;
}

void CardControlEffect::UpdatePlayerShield() {
    Data* d = Data::self;
    // Until bePlayerShieldStartTime is set, the shield stays up without using any of its time.
    if (!beShowPlayerShield || !d || !d->bePlayerShieldStartTime) return;
    showShieldTM += Tool::deltaTime;
    if (showShieldTM < static_cast<float>(d->playerShieldCardTime)) return;
    beShowPlayerShield = false;
    Pool::SetRecycleOrDestroy(playerShieldEffect_T.get());
    Pool::SetRecycleOrDestroy(playerShieldEffect_P.get());
    // The recycled objects may be handed out again by the pool, so the references are dropped;
    // this also lets the next SetPlayerShield spawn new effects.
    playerShieldEffect_T = nullptr;
    playerShieldEffect_P = nullptr;
    // From here SetPlayerShield returns at once until the flag is set again.
    d->beUseCardShield = false;
}
