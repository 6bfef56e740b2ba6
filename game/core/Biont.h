#pragma once
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CapsuleCollider.h"
#include "game/core/HurtEffectType.h"
#include "game/core/HurtType.h"

#include <functional>
#include <string>

// The base of every living actor: what attackers and HUD elements need to know of a target, and the damage
// operation through which every hit in the game is delivered. Hit points and death belong to the derived
// classes; the base never changes them.
class Biont : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> myTF;
    int maxHp = 0;
    // Body height: HP bars float this high above the actor.
    float MyTFHeigh = 0.f;
    // Half the body width along the horizontal world axis.
    float myTFWidth = 0.f;
    int curHp = 0;
    bool isBoss = false;
    eng::AnimatorStateInfo curAnimatorStateInfo;
    // Beware the sense: true while the actor is OUT of the camera's view.
    bool BeInCamera = false;
    std::string curStateName;
    bool BeInvincible = false;
    eng::Ref<eng::CapsuleCollider> myCapsuleCollider;
    // A homing shot has already chosen this actor.
    bool BeTrackered = false;
    // World position of the body centre, kept up by the derived class every frame.
    eng::Vector3 bodyCenterV3;
    eng::Ref<eng::Transform> shadowTF;
    eng::Vector3 initShadowPosV3;
    bool isDead = false;
    HurtType curDebuffType = HurtType::NON;
    bool isCollideGround = false;
    bool isCollideWall = false;

    virtual eng::Vector3 getbodyCenterV3();
    // The short form: a red, non-critical hit with no debuff.
    virtual void SetReceiveAttack(int attack, eng::Vector3 force);
    // The damage operation; each actor decides in its override what a hit does. Empty here.
    virtual void SetReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                                  HurtEffectType hurtEffectType);
    virtual void SetShadow();
    virtual int GetDamage();
    // The point where a hit shows: damagePos clamped to the body capsule around the body centre (x untouched).
    virtual eng::Vector3 GetDamagePosition(eng::Vector3 damagePos);
    // Hides the actor's object, so a pooled actor can come back.
    virtual void SetDisappear();

    eng::CapsuleCollider* GetCapsuleCollider();
    // Refreshes BeInCamera from the camera view; the first actor seen on screen starts the shield card's time.
    void SetBeInCamera();
    bool GetBeInCamera() const { return BeInCamera; }
    const std::string& GetCurStateName() const { return curStateName; }
    // Where shots at this actor aim: an enemy's or flying boss's aim point (the zero vector when it has none,
    // which callers take as nothing to aim at), otherwise the body centre.
    eng::Vector3 GetShootTarPos();

    // The camera manager's view test, set by it when it wakes. Without one the main camera's view at the actor's
    // depth is used, widened by 5 on each side; with no camera at all every actor counts as in view.
    static std::function<bool(const eng::Vector3&)> inCameraView;
    static bool IsInCameraView(const eng::Vector3& pos);

    static void Register(eng::TypeBuilder<Biont>& t);

protected:
    // Actors with an aim point (enemies, the flying boss) hand out the handle of its transform here.
    virtual const eng::Ref<eng::Transform>* GetShootTargetPoint() const { return nullptr; }
};
