/*
 * Puts one plane model on show out of a set of slots. Start copies the model prefabs under their
 * parents, and afterwards showing a plane only switches slots on and off. The fuller variant does
 * that switch first, then turns the chosen slot by the camera's yaw and plays the plane's sound.
 */
#include "game/garage/ShowPlanes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/math/Quaternion.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/core/SoundEffectMgr.h"
#include "game/garage/UiRole.h"
#include "game/level/UICamera.h"

using namespace eng;

void ShowPlanes::Register(TypeBuilder<ShowPlanes>& t) {
    t.field("uiPlane", &ShowPlanes::uiPlane)
        .field("planesItems", &ShowPlanes::planesItems)
        .field("cameraTF", &ShowPlanes::cameraTF);
}

void ShowPlanes::Start() {
    if (planesItems.empty()) return;
    const CommonObj* common = CommonObj::self;
    // The list gets its full size first, so planes[i] belongs to plane i even when an earlier
    // model is missing; a skipped entry stays empty.
    planes.assign(Data::MaxFollowC, {});
    for (int i = 0; i < Data::MaxFollowC && i < static_cast<int>(planesItems.size()); ++i) {
        Transform* parent = planesItems[i].get();
        const Prefab* prefab =
            common && i < static_cast<int>(common->UiRole_Plane.size()) ? common->UiRole_Plane[i].get() : nullptr;
        if (!parent || !prefab) {
            Log::Error("ShowPlanes \"", gameObject().name(), "\": no plane model or parent for ", i);
            continue;
        }
        if (GameObject* copy = GameObject::Instantiate(*prefab, parent)) {
            // The copy learns which role it stands for, as its index is known only here.
            if (UiRole* role = copy->GetComponent<UiRole>()) role->setRoleI(i);
            planes[i] = &copy->transform();
        }
    }
}

void ShowPlanes::showPlanes(int index) {
    std::vector<Transform*> slots;
    if (uiPlane.empty())
        slots = transform().children();
    else
        for (const auto& s : uiPlane)
            slots.push_back(s.get());
    if (index < 0 || index >= static_cast<int>(slots.size()))
        Log::Warning("ShowPlanes: no model ", index, " under \"", gameObject().name(), "\"");
    // An index outside the slots matches none of them, so everything is hidden; showIndex still
    // takes the value.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[i]) slots[i]->gameObject().SetActive(i == index);
    showIndex = index;
}

void ShowPlanes::showChangePlanes(int index) {
    showPlanes(index);
    // Turning and sound need a filled uiPlane entry. When the children serve as slots, the call
    // ends after the switch.
    if (index < 0 || index >= static_cast<int>(uiPlane.size()) || !uiPlane[index]) return;
    const UICamera* cam = cameraTF.get();
    const float yaw = cam ? cam->transform().eulerAngles().y : 0.f;
    // Only the yaw is set, so the plane stays level. A camera yaw of 180 gives 130 degrees;
    // without a camera it is -50.
    uiPlane[index]->SetRotation(Quaternion::Euler(0.f, yaw - 50.f, 0.f));
    if (SoundEffectMgr* s = SoundEffectMgr::self; s && index < static_cast<int>(s->E_UI_Plane.size()))
        s->SetPlayEffectAC(s->E_UI_Plane[index]);
}
