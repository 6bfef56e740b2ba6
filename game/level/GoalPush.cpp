/*
 * Suggests a tank or a plane for the selected chapter and lets the player switch between the two
 * tabs. The choice lives in roleType of the PushRoleShow widget: OnEnable sets it from the
 * chapter, a tab click overwrites it, and showPushDetails draws the details and the tab markers
 * from it.
 */
#include "game/level/GoalPush.h"

#include "engine/core/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"

using namespace eng;

RoleType GoalPush::SuggestedType(int chapterI) {
    // Index 2 is the third chapter, (2 + 1) % 3 == 0, and gets a plane; indexes 0 and 1 get a
    // tank. The wider type keeps the + 1 from overflowing at the largest int.
    return (static_cast<long long>(chapterI) + 1) % 3 == 0 ? RoleType::T_Plane : RoleType::T_Tank;
}

void GoalPush::Awake() {
    // The buttons are children of this widget and go with it.
    if (GameObject* b = btnRole1.get())
        if (auto* button = b->GetComponent<Button>()) button->onClick.AddListener(BindLive(this, &GoalPush::BtnRole1));
    if (GameObject* b = btnRole2.get())
        if (auto* button = b->GetComponent<Button>()) button->onClick.AddListener(BindLive(this, &GoalPush::BtnRole2));
}

void GoalPush::OnEnable() {
    // This sets the kind without redrawing; the panel shows it once showPushDetails is called.
    if (PushRoleShow* show = pushRoleShow.get())
        show->roleType = SuggestedType(Data::self ? Data::self->selectChapterI : 0);
}

void GoalPush::showPushDetails() {
    PushRoleShow* show = pushRoleShow.get();
    if (!show) return;
    show->showDetials();
    if (GameObject* s = selectrole1.get()) s->SetActive(show->roleType == RoleType::T_Tank);
    if (GameObject* s = selectrole2.get()) s->SetActive(show->roleType == RoleType::T_Plane);
}

void GoalPush::SelectTab(RoleType type) {
    if (SoundEffectMgr* sound = SoundEffectMgr::self) sound->SetPlayEffectAC(sound->E_Btn_Back);
    // The markers are set here as well because showPushDetails returns early when there is no
    // PushRoleShow.
    if (GameObject* s = selectrole1.get()) s->SetActive(type == RoleType::T_Tank);
    if (GameObject* s = selectrole2.get()) s->SetActive(type == RoleType::T_Plane);
    // The kind must be stored before the redraw, which reads it back.
    if (PushRoleShow* show = pushRoleShow.get()) show->roleType = type;
    showPushDetails();
}

void GoalPush::BtnRole1() {
    SelectTab(RoleType::T_Tank);
}

void GoalPush::BtnRole2() {
    SelectTab(RoleType::T_Plane);
}

void GoalPush::Register(TypeBuilder<GoalPush>& t) {
    t.field("pushRoleShow", &GoalPush::pushRoleShow)
        .field("selectrole1", &GoalPush::selectrole1)
        .field("selectrole2", &GoalPush::selectrole2)
        .field("btnRole1", &GoalPush::btnRole1)
        .field("btnRole2", &GoalPush::btnRole2)
        .method("BtnRole1", &GoalPush::BtnRole1)
        .method("BtnRole2", &GoalPush::BtnRole2);
}
