#pragma once
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Biont.h"

class AddAnimaEffect;
class BiontHp;
class MovePathControl;

// What a path-moving actor is: the player's side keeps the HP it was given; enemies and goods take HP and
// attack from the chapter level; only enemies show an HP bar.
enum class ObjectEnum { OBJ_Player = 0, OBJ_Enemy = 1, OBJ_Goods = 2 };

// The floating HP bar of a path-moving actor and how long it shows after a hit.
struct ShowHpBar {
    eng::Ref<BiontHp> MyHpTF;
    float hpBarHeight = 0.f;
    // Seconds the bar stays after a hit; -1 always shown; 0 or another negative value never shown after a hit.
    float ShowTime = 2.f;
    float HpWarningNum = 0.2f;
};

// What a path-moving actor drops: a fixed count of a template, or a random count in [min, max).
struct AddRewardObj {
    eng::PrefabRef rewardObj;
    bool BeRewardProbability = false;
    int minRewardNum = 0;
    int maxRewardNum = 0;
    int RewardNum = 0;
};

// The base of the actors moved along spline paths (the special flying enemies, the flying boss): HP and attack
// that grow with the chapter level, an HP bar shown for a while after each hit, and a reward record. Spawned at a
// point, it puts its collider centre there.
class ObjectBase : public Biont {
public:
    ObjectEnum objEnum = ObjectEnum::OBJ_Enemy;
    int baseHp = 100;
    int baseHpAdd = 0;
    int baseAttack = 10;
    int baseAttackAdd = 0;
    ShowHpBar myShowHpBar;
    bool BeAddRewardObj = false;
    AddRewardObj addRewardObj;
    eng::AssetRef<eng::AudioClip> ComeInAudioClip;
    eng::AssetRef<eng::AudioClip> HurtAudioClip;
    eng::AssetRef<eng::AudioClip> DeadAudioClip;
    eng::Ref<AddAnimaEffect> DeadEffect;

    eng::Ref<eng::Animator> myAnimator;
    eng::Ref<eng::Rigidbody> thisRigidbody;
    eng::Ref<MovePathControl> movePathControl;
    // The collider's centre scaled by the actor's local scale x: the origin's offset from the body centre.
    eng::Vector3 capsuleColliderCenterV3;

    int attackDamage = 0;
    float curShowHpTime = 0.f;
    // Depth distance from the main camera when shown.
    float distanceCamera = 0.f;
    float SpecialAnimaTime = 1.f;
    std::string stateValue = "State";

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Adds num to the HP (negative for damage); a hit that leaves HP shows the bar for ShowTime.
    void UpdateHpNum(int num);
    eng::Animator* GetAnimator() const { return myAnimator.get(); }

    virtual void OnInit() {}
    virtual void OnDispose() {}
    virtual void UpdateLogic() {}
    virtual void SetAnimaParam() { SpecialAnimaTime = 1.f; }
    virtual void SetDead() {}

    static void Register(eng::TypeBuilder<ObjectBase>& t);

protected:
    // Spawns the reward record's objects where the actor stands.
    void DeadAddRewardObj();
    void SetHpShown(bool shown);
};
