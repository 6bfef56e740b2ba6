#pragma once
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/RoleType.h"
#include "game/player/FollowC.h"
#include "game/player/Player.h"

#include <functional>

class AddAnimaEffect;

// Drives the animator of a garage model: an entrance when it is shown on a garage screen, a special animation
// and a voice line when it is tapped (each locked for a while), and the way back to idle. The golden tank climbs
// in with a camera shake; the ice-snow tank climbs, rises, shakes the camera, holds the garage's turning while
// it performs and brings its snowmen along.
class UiRole : public eng::Behaviour {
public:
    RoleType roleType = RoleType::T_Tank;
    eng::Ref<eng::Animator> myAnimator;
    float SpecialAniDelay = 0.6f;
    float SpecialDelayTM = 2.5f;
    float soundDelayTM = 3.f;
    Player::StateEnum specialTankStateEnum = Player::StateEnum::SpecialAttack;
    FollowC::StateEnum specialPlaneStateEnum = FollowC::StateEnum::SpecialStand;
    bool beHuangJin = false;
    float TankShakeCameraTime = 0.7f;
    eng::Ref<AddAnimaEffect> appearEffect_HuangJin;
    bool beBinXue = false;
    float downTM = 0.9f;
    eng::Ref<AddAnimaEffect> appearEffect_BinXue;
    eng::Ref<AddAnimaEffect> upEffect_BinXue;
    eng::Ref<AddAnimaEffect> specialEffect_BinXue;
    float Tank7ShakeCameraTime = 0.5f;
    float snowManAppearTM = 0.8f;
    // The snowmen's layout; every UiSnowMan under it takes part.
    eng::Ref<eng::GameObject> uiSnowManSpawn;
    bool beSpecialActionStopRound = false;

    int roleI = 0;
    bool beAppearAni = false;
    bool beShowAppearAni = false;
    bool beShowSpecialAni = false;
    bool beFirstSpecialAni = true;
    bool beSpecialAudioClip = false;
    bool beTank_Shake = false;
    bool beTank7UpAni = false;
    bool beTank7ShakeCamera = false;

    void OnEnable() override;
    void Update() override;

    void setRoleI(int i) { roleI = i; }
    void showRoleAppear(std::function<void()> endAction, bool moveEnd);
    void SetShowSpecialAni();
    void showRoleStand() {}
    // Kept for the screens that hide a model; nothing plays.
    void showRoleDisAppear(std::function<void()> endAction) { (void)endAction; }

    void SetAnimParam(Player::StateEnum state);
    void SetAnimParam(FollowC::StateEnum state);
    void stopcurAni();
    void SetCheckAnimState();
    void SetShowSpecialAudioClip();

    // Whether one of the four garage screens is open.
    static bool GarageScreenActive();

    static void Register(eng::TypeBuilder<UiRole>& t);

private:
    eng::Routine CheckAppear();
    eng::Routine ShowAppearSpecialAni();
    eng::Routine ShowSpecialAniDelay();
    eng::Routine SpecialAudioClipDelay();
    void ShowSnowMen();
    void ShakeGarageCamera();
    static void SetGarageRound(bool on);
};
