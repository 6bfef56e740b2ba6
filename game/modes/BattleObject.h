#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/modes/BattleModeManager.h"

class AddAnimaEffect;
class Player;

// One tank of the duel, added at run time to a copy of a tank template whose own Player logic is switched off. It
// rolls in, hits its opponent on timers, takes the player's taps, and plays the finishing move or its death.
class BattleObject : public eng::Behaviour {
public:
    // Also the animator's int "StateI".
    enum class BattleObjState { 进场 = 0, 待机 = 1, 对战 = 2, 对战1 = 3, 对战2 = 4, 死亡 = 5 };
    static const char* const stateName[6];

    bool bePlayer = false;
    int roleI = 0;
    int roleLevel = 0;
    int curHp = 0;
    int maxHp = 0;
    int attack = 0;

    eng::Ref<eng::Transform> myTF;
    eng::Ref<eng::Animator> myAnimator;
    eng::Ref<eng::Transform> shadowTF;
    eng::Ref<eng::Transform> facePointTF;
    eng::Ref<Player> playerBase;
    eng::Ref<AddAnimaEffect> pkSpAttack;
    eng::Ref<eng::Transform> pkNomalEffectPos;
    float pkNomalEffectTime = 0.5f;

    BattleObjState curBattleState = BattleObjState::待机;
    eng::Vector3 initPos;
    float enterSpeed = 0.f;
    BattleModeManager::BattleAttackConfig battleAttackConfig;

    float curAutoAttackIntervalTM = 0.f;
    float curSelfAttackIntervalTM = 0.f;
    float curSelfAttackEffectIntervalTM = 0.f;
    float specialAttackTM = 0.f;
    float setSpecialAttackInterTM = 0.f;
    float curAttackAC = 0.f;

    bool beOnDead = false;
    bool beSetDeadAni = false;
    bool beHurtAC = false;
    bool showPlayerSpeakAC = false;
    bool beFirstAttack = true;
    bool beShowRelive = false;
    bool beSpecialAttack = false;

    int lastL = -1;
    int lastHurtAC = -1;
    int attackACI = -1;
    // Height above the fighter at which its damage figures rise, in scene units.
    float hurtNumHeight = 2.5f;

    void Awake() override;
    void Update() override;

    void Init();
    void SetState(BattleObjState state);
    BattleObjState GetState() const { return curBattleState; }
    void SetRelive();
    void SetAttackTouch(eng::Vector2 touchPos);
    int GetDamage() const;
    void SetDamage(int damage, bool beFinger);
    float GetRivalAttackValue() const;
    void AutoAttack();
    void CheckSpecialAttack();
    void CheckAnimaState();
    void UpdateShowPlayerAttackAC();

    // The fighter facing this one, when the duel has both.
    BattleObject* Opponent() const;
    float HpFraction() const { return maxHp > 0 ? static_cast<float>(curHp) / static_cast<float>(maxHp) : 0.f; }
    // Where a tap on the screen lands in the UI camera's world, on the plane through this fighter.
    eng::Vector3 TapPointInUi(eng::Vector2 touchPos) const;

    static void Register(eng::TypeBuilder<BattleObject>& t);

private:
    void ComputeNumbers();
    void MoveBack();
    void ShowHpOnHud() const;
    float DrawSpecialInterval() const;
};
