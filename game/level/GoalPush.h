#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/garage/PushRoleShow.h"

// The suggested vehicle of the goal panels, with a tank and a plane tab. Every third chapter suggests a plane.
class GoalPush : public eng::Behaviour {
public:
    eng::Ref<PushRoleShow> pushRoleShow;
    eng::Ref<eng::GameObject> selectrole1;
    eng::Ref<eng::GameObject> selectrole2;
    // The tab buttons; their clicks run BtnRole1 and BtnRole2.
    eng::Ref<eng::GameObject> btnRole1;
    eng::Ref<eng::GameObject> btnRole2;

    void Awake() override;
    void OnEnable() override;

    void showPushDetails();
    void BtnRole1();
    void BtnRole2();

    // The kind suggested for a 0-based chapter index.
    static RoleType SuggestedType(int chapterI);

    static void Register(eng::TypeBuilder<GoalPush>& t);

private:
    void SelectTab(RoleType type);
};
