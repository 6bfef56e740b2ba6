/*
 * Runs one pooled coin from throw to pickup. Enabling it resets the flags and records the landing
 * height; CoinExplode then starts the y and z tweens, and the end of the z tween lets Update take
 * over with an accelerating fall. A lifetime timer runs beside both, and its end or the tank's
 * touch switches the object off.
 */
#include "game/level/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/core/Tool.h"
#include "game/player/Player.h"

using namespace eng;

void Coin::Awake() {
    ThisTF = &transform();
}

void Coin::OnEnable() {
    IsCanCoinMove = isDestroy = stayForMove = false;
    tarPos = transform().position();
    curMoveSpeed = MoveSpeed;
}

void Coin::OnDisable() {
    // A throw still under way must not carry the coin along when the pool shows it again elsewhere.
    Tweens::Kill(&transform());
}

void Coin::CoinExplode() {
    Transform& tf = transform();
    const Vector3 p = tf.position();
    const float side = Random::Range(0, 100) < 50 ? -1.f : 1.f;
    const float toZ = Random::Range(p.z + side * ExplodeRadiusMin, p.z + side * ExplodeRadiusMax);
    stayForMove = true;
    tempWaitTm = 0.f;
    Tweens::Kill(&tf);
    Ref<Coin> me(this);
    const float half = MoveTm * 0.5f;
    // The arc is two tweens of half the time each: up to a random peak, then down to tarPos.y, the
    // height held when the coin was enabled.
    Tweens::MoveY(tf, p.y + Random::Range(ExplodeHighMin, ExplodeHighMax), half)
        .SetEase(Ease::OutQuad)
        .OnComplete([me, half] {
            if (Coin* c = me.get()) Tweens::MoveY(c->transform(), c->tarPos.y, half).SetEase(Ease::InQuad);
        });
    Tweens::MoveZ(tf, toZ, MoveTm).OnComplete([me] {
        if (Coin* c = me.get()) c->IsCanCoinMove = true;
    });
}

void Coin::SetCoinMove() {
    if (stayForMove) return;
    IsCanCoinMove = true;
}

void Coin::Update() {
    // Without a tank the level is not running: the coin neither moves nor ages.
    if (!Player::self) return;
    if (isDestroy) {
        gameObject().SetActive(false);
        return;
    }
    const float dt = Tool::deltaTime;
    if (stayForMove) {
        // The throw counts towards this time: with the defaults, 3.5 s less a 1 s throw leaves
        // about 2.5 s of falling, ending near speed 0.5 + 2 * 2.5 = 5.5. The coin is hidden on the
        // following Update.
        if (tempWaitTm >= WaitForMoveTm) {
            isDestroy = true;
            stayForMove = false;
        }
        tempWaitTm += dt;
    }
    if (IsCanCoinMove) {
        transform().Translate(Vector3::down() * (curMoveSpeed * dt), Space::Self);
        curMoveSpeed += acceleration * dt;
    }
}

void Coin::OnTriggerEnter(Collider& other) {
    Data* d = Data::self;
    if (!d || other.gameObject().layer() != d->playerLayer) return;
    // A coin already hidden by an earlier contact must not pay twice.
    if (!gameObject().activeInHierarchy()) return;
    Player* tank = other.gameObject().GetComponentInParent<Player>();
    if (!tank) tank = Player::self;
    if (tank) tank->SetAddCoin(Value());
    if (SoundEffectMgr* s = SoundEffectMgr::self) s->SetPlayEffectAC(coinAC, 0.8f);
    gameObject().SetActive(false);
}
