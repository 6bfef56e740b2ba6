/*
 * Puts one tank model on show and starts its standing pose. Awake copies the prefabs under their
 * parents and keeps each copy by role index. Showing a tank switches the slots first and then
 * looks up the copy with the same index, so slots and copies have to be in the same order.
 */
#include "game/garage/ShowTanks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "game/core/CommonObj.h"
#include "game/core/Data.h"
#include "game/garage/UiRole.h"
#include "game/level/UICamera.h"

using namespace eng;

void ShowTanks::Register(TypeBuilder<ShowTanks>& t) {
    t.field("uiTanks", &ShowTanks::uiTanks)
        .field("tanksItem", &ShowTanks::tanksItem)
        .field("cameraTF", &ShowTanks::cameraTF);
}

void ShowTanks::Awake() {
    if (tanksItem.empty()) return;
    const CommonObj* common = CommonObj::self;
    // Sized for every player up front, so a missing prefab or parent leaves an empty entry and
    // does not shift the later tanks.
    tanks.assign(Data::MaxPlayer, {});
    for (int i = 0; i < Data::MaxPlayer && i < static_cast<int>(tanksItem.size()); ++i) {
        Transform* parent = tanksItem[i].get();
        const Prefab* prefab =
            common && i < static_cast<int>(common->UiRole_Tank.size()) ? common->UiRole_Tank[i].get() : nullptr;
        if (!parent || !prefab) {
            Log::Error("ShowTanks \"", gameObject().name(), "\": no tank model or parent for ", i);
            continue;
        }
        if (GameObject* copy = GameObject::Instantiate(*prefab, parent)) {
            if (UiRole* role = copy->GetComponent<UiRole>()) role->setRoleI(i);
            tanks[i] = &copy->transform();
        }
    }
}

void ShowTanks::showTanks(int index) {
    std::vector<Transform*> slots;
    if (uiTanks.empty())
        slots = transform().children();
    else
        for (const auto& s : uiTanks)
            slots.push_back(s.get());
    if (index < 0 || index >= static_cast<int>(slots.size()))
        Log::Warning("ShowTanks: no model ", index, " under \"", gameObject().name(), "\"");
    // Exactly the slot equal to index is active afterwards; an index out of range hides them all.
    for (int i = 0; i < static_cast<int>(slots.size()); ++i)
        if (slots[i]) slots[i]->gameObject().SetActive(i == index);
    showIndex = index;
    roleI = index;
    // This runs after the switch, so the slot is already active when the pose starts. Without
    // copies, as when tanksItem is empty, the list has no entry and only the slots change.
    if (index >= 0 && index < static_cast<int>(tanks.size()))
        if (Transform* model = tanks[index].get())
            if (UiRole* role = model->gameObject().GetComponent<UiRole>()) role->showRoleStand();
}
