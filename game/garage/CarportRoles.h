#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/RoleType.h"

#include <vector>

class UICamera;
class UiRole;

// One carport of the garage: a model per vehicle in its own slot, exactly one slot shown. Browsing slides the
// carport out past a view edge and back in; the two large tanks drop in from above instead.
class CarportRoles : public eng::Behaviour {
public:
    // The tank indexes that drop in.
    static constexpr int kDropTankA = 5;
    static constexpr int kDropTankB = 6;
    static constexpr float kDropHeight = 18.f;

    RoleType roleType = RoleType::T_Tank;
    std::vector<eng::Ref<eng::Transform>> uiRoles;
    std::vector<eng::Ref<eng::Transform>> rolesItem;
    std::vector<eng::Ref<eng::Transform>> roles;
    eng::Ref<UICamera> cameraTF;
    float MoveOutTime = 0.3f;
    eng::AssetRef<eng::AudioClip> Tank6ComeInAudio;
    eng::AssetRef<eng::AudioClip> Tank7ComeInAudio;
    eng::Ref<eng::Transform> Tank6ComeInAni;
    eng::Ref<eng::Transform> Tank7ComeInAni;
    eng::Vector3 initPos;
    eng::Vector3 initTank6ComeAni;
    int roleI = 0;
    float distance = 0.f;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Shows the model of `index`, turned to face the camera, and turns the garage again.
    void ShowChangeRoles(int index);
    void ShowSpecialAni();
    void moveLeftOutRoles();
    void moveRightOutRoles();
    void moveLeftInRoles();
    void moveRightInRoles();
    // Shows one slot and stands its model.
    void ShowTanks(int index);
    void hideRoles();
    eng::TweenHandle DoRoleMoveIn(const eng::Vector3& rest, const eng::Vector3& from, float time, eng::Ease ease);
    // The slot on show turning once every 5 s for good.
    eng::TweenHandle SetRoleRotationRound();

    // The model of the vehicle on show, or null.
    UiRole* CurrentRole() const;

    static void Register(eng::TypeBuilder<CarportRoles>& t);

private:
    eng::Vector3 EdgePoint(int corner) const;
    void SlideOut(int corner);
    void SlideIn(int corner);
    bool ValidSlot(int index) const;
    void OnSlideInEnd();
    eng::TweenHandle slide_;
};
