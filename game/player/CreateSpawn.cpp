/*
 * Places one copy of createObj for each entry in createSpawnList when enabled and hides the copies
 * when disabled. spawnList keeps the copies made over the object's life, while curSpawnList marks
 * those taken in the present run. A new copy is made only when no free one is left.
 */
#include "game/player/CreateSpawn.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"

#include <algorithm>

using namespace eng;

void CreateSpawn::Awake() {
    myTF = &transform();
}

void CreateSpawn::OnEnable() {
    CreateTFSpawn();
}

void CreateSpawn::OnDisable() {
    Hide();
}

void CreateSpawn::CreateTFSpawn() {
    curSpawnList.clear();
    Transform* source = createObj.get();
    for (const CreateInfo& info : createSpawnList) {
        Transform* copy = nullptr;
        for (const Ref<Transform>& s : spawnList) {
            Transform* t = s.get();
            if (!t) continue;
            // With copies A and B from an earlier run, entry 0 takes A; entry 1 finds A used and
            // takes B.
            const bool used = std::any_of(curSpawnList.begin(), curSpawnList.end(),
                                          [t](const Ref<Transform>& c) { return c.get() == t; });
            if (!used) {
                copy = t;
                break;
            }
        }
        if (!copy) {
            // Without a source the entries placed so far stay and the rest are left out.
            if (!source) return;
            GameObject* go = GameObject::Instantiate(source->gameObject());
            if (!go) return;
            copy = &go->transform();
            spawnList.emplace_back(copy);
        }
        curSpawnList.emplace_back(copy);
        // The parent is set first because the pose that follows is local to it.
        copy->SetParent(&transform(), false);
        copy->SetLocalPosition(info.initPos);
        copy->SetLocalEulerAngles(info.initRotate);
        copy->gameObject().SetActive(true);
    }
}

void CreateSpawn::Hide() {
    for (const Ref<Transform>& s : spawnList)
        if (Transform* t = s.get()) t->gameObject().SetActive(false);
    curSpawnList.clear();
}

void CreateSpawn::Register(TypeBuilder<CreateSpawn>& t) {
    t.field("createObj", &CreateSpawn::createObj).field("createSpawnList", &CreateSpawn::createSpawnList);
}
