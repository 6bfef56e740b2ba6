#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/enemies/BossFlyState.h"
#include "game/enemies/ObjectBase.h"

#include <string>
#include <vector>

class AddAnimaEffect;
class BossFly_AttackControl;

// Faces of the flying boss, indices into FaceTextures.
enum class FaceType {
    Nomal = 0,
    Attack = 1,
    Deformation1 = 2,
    Deformation2 = 3,
    Hurt = 4,
    Idle = 5,
    Provocation = 6,
    DeadReady = 7,
};

// The flying boss, a path-moving actor that plays two phases, each on its own spawned copy. On the ground it
// rolls in on its wheels, transforms, provokes and is fought until its health falls under MoveToSkyOnHp; then it
// rises, starts the fly-shooting section and escapes out of the picture (the ground copy never dies). In the sky
// a second copy flies in on its path, attacks at its path's points through its attack control, and once its
// health is spent dies in a dying sequence that takes every path-moving sky enemy with it.
class BossFly : public ObjectBase {
public:
    // Animation state of each BossFlyState, entry n - 1 for state n.
    std::vector<std::string> stateNames{"LandIdle", "LandTransform", "LandMove", "Provocation", "LandGas",
                                        "LandSky",  "SkyIdle",       "SkyGas",   "Escape",      "SkyMove",
                                        "Attack1",  "Attack2",       "Happy1",   "Happy2",      "Hurt",
                                        "Dead",     "FlyMoveIn",     "DeadReady"};
    BossFlyState curEnemyState = BossFlyState::T_LandIdle;

    // Ground phase.
    eng::Ref<eng::GameObject> BossCamera;
    eng::Ref<eng::Transform> targetMoveTF;
    float bossEndPosOfView = 0.5f;
    float MoveSpeed = 6.f;
    // Rising velocity in the boss's own axes, and the seconds it rises.
    eng::Vector3 MoveToSkySpeedV3{0.f, 8.f, 0.f};
    float MoveToSkyTime = 2.f;
    float curMoveToSkyTime = 0.f;
    // Health fraction under which the ground phase ends.
    float MoveToSkyOnHp = 0.5f;

    eng::Ref<BossFly_AttackControl> AttackControl;
    // Shortest time between two hurt animations.
    float HurtAniDelayTime = 1.5f;
    eng::PrefabRef SkyGasAniObj;
    eng::Ref<eng::Transform> SkyGasAniPos;
    // Normalised length of the venting loop "SkyGas_02".
    float GasAniLoops = 2.f;
    eng::PrefabRef bossEscapeCamera;
    eng::Ref<eng::Animator> bossEscapeCameraAni;
    std::vector<eng::Ref<eng::GameObject>> ArmTFs;
    std::vector<eng::Ref<eng::GameObject>> LegTFs;
    std::vector<eng::Ref<eng::GameObject>> WheelTFs;
    eng::AssetRef<eng::AudioClip> TransformAudioClip;
    eng::AssetRef<eng::AudioClip> ProvocationAudioClip;
    eng::AssetRef<eng::AudioClip> AttackProvocationAudioClip;
    eng::AssetRef<eng::AudioClip> AttackProvocationAudioClip2;
    eng::AssetRef<eng::AudioClip> GasAudioClip;
    eng::AssetRef<eng::AudioClip> EscapeAudioClip;
    eng::AssetRef<eng::AudioClip> ToSkyAudioClip;
    eng::Ref<eng::Renderer> faceRenderer;
    std::vector<eng::AssetRef<eng::Texture>> FaceTextures;
    // Timed effects of the gas and Attack2 animations.
    eng::Ref<AddAnimaEffect> GasEffect;
    // Normalised length of the dying loop "DeadReady2".
    int DeadReadyLoops = 1;
    eng::Vector3 DeadMoveDistance{0.f, -6.f, 4.f};
    float DeadMoveTime = 2.f;
    eng::Ref<eng::Transform> EscapeEffectTF;
    eng::PrefabRef EscapeEffectAni;
    int CurChapterBossHpOfOne = 0;
    bool BeFlyInSky = false;
    float hurtDelayTime = 0.f;
    // The first provocation is over.
    bool BeLandGasAgain = false;
    eng::Ref<eng::GameObject> AttackBackThrowAni;
    // The point the player's shots aim at.
    eng::Ref<eng::Transform> shootTargetPoint;
    // Health fractions of the plane trial offer and of the fly-skill tutorial.
    float tryRoleHpPercent = 0.8f;
    float teachSkillHpPercent = 0.5f;
    // The per-frame logic runs.
    bool BeCanControl = false;
    // Count of Happy animations of this copy.
    int attackProvotationAudioIndex = 0;
    bool beLandGasSound = false;
    bool beProvacation = false;
    bool isUseRobotPlane = false;
    bool IsTeachSkill = false;
    // The gas effect of the sky vent while it is live (shared by the vent's sub-states).
    eng::Ref<eng::GameObject> gasAni;

    // Rooms left closed by ground copies that escaped, opened again when a sky copy dies.
    static int escapedRoomBossNum;

    void SetBossFlyInSky(bool beInSky);
    using ObjectBase::SetAnimaParam;
    // The only way to change state; also reached from path points and the attack control.
    void SetAnimaParam(BossFlyState state);
    void SetShowEscapeEffect(bool show);

    using Biont::SetReceiveAttack;
    void SetReceiveAttack(int attack, eng::Vector3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          HurtEffectType hurtEffectType) override;
    eng::Vector3 GetDamagePosition(eng::Vector3 damagePos) override;
    void OnInit() override;
    void OnDispose() override;
    void UpdateLogic() override;
    void SetDead() override;

    static void Register(eng::TypeBuilder<BossFly>& t);

protected:
    const eng::Ref<eng::Transform>* GetShootTargetPoint() const override { return &shootTargetPoint; }

private:
    void HideArmAndLeg(bool hide);
    void SetCheckAnimaState();
    void SetBossComeCameraAni(bool show);
    void SetFace(BossFlyState state);
    void AdjustDeadPos();
    void CheckAllEnemyDead();
    void SetTeach();
    void ShowGauge(int hp);
    void ResumePath();
    // The playing layer-0 animation is `name`, at normalised time t or later.
    bool Played(const std::string& name, float t) const;
    const std::string& NameOf(BossFlyState state) const;
    eng::Routine FlyInAfterWarning();
};
