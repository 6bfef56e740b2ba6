#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/TweenHandle.h"

#include <functional>

class PanelCarport;

// The garage camera's phases: resting, slow turning, the quick spin that swaps the carports and its slow-down,
// and the move in to the upgrade close-up and back out.
enum class CameraMoveType { NULL_ = 0, NOMAL = 1, QUICK = 2, BACK = 3, MOVEIN = 4, MOVEOUT = 5 };

// The turning pivot of the garage with its camera. Times are seconds, speeds degrees per second.
class CameraChange : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> cameraTF;
    eng::Ref<eng::Transform> cameraPosInit;
    eng::Ref<eng::Transform> cameraPosUpdate;
    eng::Ref<PanelCarport> panelCarport;
    float nomalSpeed = 6.f;
    float quickSpeed = 540.f;
    float quickTime = 0.5f;
    float backSpeed = 60.f;
    float backTime = 1.f;
    float moveAngleSpeed = 20.f;
    float moveTime = 0.8f;
    float selfRoundTime = 12.f;

    CameraMoveType cameraMoveType = CameraMoveType::NOMAL;
    float startTime = 0.f;
    eng::TweenHandle rotationRoundSelf;
    std::function<void()> backAction;
    bool beRoundSelf = true;

    void OnEnable() override;
    void LateUpdate() override;

    void setCameraMoveChange(CameraMoveType type);
    void SetRoundSelf(bool on) { beRoundSelf = on; }
    // Run once at the end of the current phase, then dropped.
    void setMoveAction(std::function<void()> action) { backAction = std::move(action); }
    // The per-frame step, after all movement.
    void cameraMove();

    static void Register(eng::TypeBuilder<CameraChange>& t);

private:
    void Turn(float degrees);
    void RunBackAction();
    void StartSelfRound();
};
