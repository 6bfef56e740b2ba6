/*
 * Keeps hidden copies of templates and hands them out again instead of creating objects during
 * play. Awake gives each listed target a container and maps its key to its index; Update then
 * builds copies step by step. SetSpawn finds the target through that map, registering an unknown
 * template on the way, and lets the target pick and place a copy. The PoolSign put on each copy
 * links it back to its container, which is how the static SetRecycleOrDestroy works without
 * knowing the pool.
 */
#include "game/core/Pool.h"

#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/Waits.h"
#include "game/core/PoolSign.h"

#include <filesystem>

using namespace eng;

namespace {

// The path is preferred because it is known even when the template is not loaded. The result is a
// reference, so the empty case needs a static string that outlives the call.
const std::string& KeyOf(const PrefabRef& obj) {
    if (!obj.path().empty()) return obj.path();
    static const std::string none;
    const Prefab* p = obj.get();
    return p ? p->path : none;
}

// Keeps the cursor on a valid entry, or at 0 for an empty list.
int InList(int cursor, size_t size) {
    return cursor >= 0 && static_cast<size_t>(cursor) < size ? cursor : 0;
}

} // namespace

// ---- Pool::Target ----

GameObject* Pool::Target::MakeCopy(int index, bool isRTF) {
    const Prefab* prefab = Obj.get();
    Transform* container = spawnParentTF.get();
    if (!prefab || !container) return nullptr;
    // Built under the hidden staging object: the copy's components wake at its first spawn, not now.
    GameObject* copy = GameObject::Instantiate(*prefab, stagingTF.get() ? stagingTF.get() : container);
    if (!copy) return nullptr;
    // The sign is added while the copy sits under the inactive staging object, so the clean scale
    // is set before the sign's Awake runs, and Awake then leaves it alone.
    PoolSign* sign = copy->AddComponent<PoolSign>();
    sign->spawnParentTF = container;
    // The template's own scale, taken before any parent can change the local value.
    sign->SetCleanScale(copy->transform().localScale());
    // A copy named "Spark" at index 2 becomes "Spark2"; a replacement is built with the index of
    // the entry it replaces.
    copy->SetName(copy->name() + std::to_string(index));
    // Switched off before it leaves the staging object, since arriving active under an active
    // container would wake it.
    copy->SetActive(false);
    copy->transform().SetParent(container, !isRTF);
    return copy;
}

GameObject* Pool::Target::SetAddObj(bool isRTF) {
    GameObject* copy = MakeCopy(static_cast<int>(spawnObjs.size()), isRTF);
    if (copy) spawnObjs.emplace_back(copy);
    return copy;
}

GameObject* Pool::Target::SetFixMissObj(int SpawnObjsI, bool isRTF) {
    // An index outside the list appends a copy instead of writing past the end.
    if (SpawnObjsI < 0 || static_cast<size_t>(SpawnObjsI) >= spawnObjs.size()) return SetAddObj(isRTF);
    GameObject* copy = MakeCopy(SpawnObjsI, isRTF);
    // When the build fails the dead entry stays, so a later search tries it again.
    if (copy) spawnObjs[SpawnObjsI] = copy;
    return copy;
}

GameObject* Pool::Target::SetFindHideObj(bool isRTF) {
    curI = InList(curI, spawnObjs.size());
    startI = curI;
    // A destroyed entry is rebuilt in place and counts as free. Null means that the copy is in use
    // or could not be rebuilt, and the search moves on.
    auto look = [&](int i) -> GameObject* {
        GameObject* g = spawnObjs[i].get();
        if (!g || g->destroyPending()) return SetFixMissObj(i, isRTF);
        return g->activeInHierarchy() ? nullptr : g;
    };
    // The cursor steps past an entry before it is examined, so the next spawn starts behind the
    // copy handed out now. With five copies and the cursor at 3, the order is 3, 4, then 0, 1, 2.
    while (static_cast<size_t>(curI) < spawnObjs.size())
        if (GameObject* g = look(curI++)) return g;
    curI = 0;
    while (curI < startI)
        if (GameObject* g = look(curI++)) return g;
    // No entry was usable, so the list grows by one and the next search begins at the oldest copy.
    GameObject* copy = SetAddObj(isRTF);
    curI = 0;
    return copy;
}

GameObject* Pool::Target::SetSpawn(const Vector3& position, const Quaternion& rotation, Transform* parentTF, bool isRTF,
                                   bool isAutoShow) {
    GameObject* copy = SetFindHideObj(isRTF);
    if (!copy) return nullptr;
    Transform& tf = copy->transform();
    Transform* container = spawnParentTF.get();
    // A free copy may have been hidden in place under someone else's parent: it gets its clean scale back in its
    // container first, so it comes out as big as its template whatever it was under last time.
    if (container && tf.parent() != container) tf.SetParent(container, !isRTF);
    if (const PoolSign* sign = copy->GetComponent<PoolSign>()) tf.SetLocalScale(sign->localScale);
    tf.SetPositionAndRotation(position, rotation);
    Transform* under = parentTF ? parentTF : container;
    if (under && tf.parent() != under) tf.SetParent(under, !isRTF);
    // Showing runs the copy's callbacks, which may spawn from this pool again: nothing of the target is
    // touched after it.
    if (isAutoShow) copy->SetActive(true);
    return copy;
}

// ---- Pool ----

std::string Pool::TemplateKey(const PrefabRef& obj) {
    return KeyOf(obj);
}

std::string Pool::TemplateName(const Prefab& prefab) {
    if (auto it = prefab.doc.find("name"); it != prefab.doc.end() && it->is_string()) return it->get<std::string>();
    return std::filesystem::path(prefab.path).filename().string();
}

// A template that is not loaded still gets a container, named after the last part of its path. The
// staging object is made on the first call and shared by the pool's targets from then on.
void Pool::MakeContainer(Target& target) {
    const Prefab* prefab = target.Obj.get();
    std::string name = prefab ? TemplateName(*prefab) : std::filesystem::path(KeyOf(target.Obj)).filename().string();
    GameObject* container = GameObject::Create(name, nullptr, isRectTransform);
    container->transform().SetParent(myTF.get(), !isRectTransform);
    target.spawnParentTF = &container->transform();
    if (!stagingTF) {
        GameObject* staging = GameObject::Create("PoolStaging", nullptr, isRectTransform);
        staging->SetActive(false);
        staging->transform().SetParent(myTF.get(), !isRectTransform);
        stagingTF = &staging->transform();
    }
    target.stagingTF = stagingTF;
}

void Pool::Awake() {
    myTF = &transform();
    isRectTransform = dynamic_cast<RectTransform*>(&transform()) != nullptr;
    for (size_t i = 0; i < targets.size(); ++i) {
        Target& t = targets[i];
        MakeContainer(t);
        const std::string& key = KeyOf(t.Obj);
        if (key.empty()) {
            Log::Error("Pool '", name(), "': entry ", i, " names no template");
            t.preSpawnNum = 0;
            continue;
        }
        // The first entry for a key wins. If entries 0 and 4 name the same template, the key leads
        // to 0, while entry 4 stays in the list so that the indices already stored remain right.
        if (!targetDic.emplace(key, static_cast<int>(i)).second) {
            Log::Warning("Pool '", name(), "': template \"", key, "\" is listed twice; entry ", i, " is not used");
            t.preSpawnNum = 0;
        }
    }
}

void Pool::Start() {
    if (isDontDestroyOnLoad) Object::DontDestroyOnLoad(&gameObject());
    StartRoutine(StartPreSpawn(preSpawnDelaytime));
}

// Each pass uses up one step of the frame's allowance, whether it builds a copy or only moves on
// to the next target. With one step per frame and counts of 2 and 1, frames 1 and 2 build for the
// first target, frame 3 moves on, frame 4 builds for the second and frame 5 ends the work.
void Pool::Update() {
    if (!isPreSpawn || targets.empty()) return;
    curPreSpawnNumWithFrame = 0;
    while (curPreSpawnNumWithFrame < preSpawnNumWithFrame) {
        ++curPreSpawnNumWithFrame;
        if (static_cast<size_t>(curPreSpawnTargetsI) >= targets.size()) {
            isPreSpawn = false;
            return;
        }
        Target& t = targets[curPreSpawnTargetsI];
        if (static_cast<int>(t.spawnObjs.size()) < t.preSpawnNum) {
            // A template that cannot be built is given up rather than retried every frame.
            if (!t.SetAddObj(isRectTransform)) t.preSpawnNum = static_cast<int>(t.spawnObjs.size());
        } else if (static_cast<size_t>(++curPreSpawnTargetsI) >= targets.size()) {
            isPreSpawn = false;
            return;
        }
    }
}

int Pool::RegisterTarget(const PrefabRef& obj) {
    const std::string& key = KeyOf(obj);
    // Refused before anything is added, so targets and targetDic stay in step.
    if (key.empty() || !obj.get()) return -1;
    const int index = static_cast<int>(targets.size());
    // Growing the vector may relocate its elements, so the reference is taken afterwards; no
    // reference to a target may be held across this call.
    targets.emplace_back();
    Target& t = targets.back();
    t.Obj = obj;
    MakeContainer(t);
    targetDic.emplace(key, index);
    // One copy is made at once, so the spawn that caused the registration finds it free.
    t.SetAddObj(isRectTransform);
    return index;
}

GameObject* Pool::SetSpawn(const PrefabRef& obj, const Vector3& position, const Quaternion& rotation,
                           Transform* parentTF, bool isAutoShow) {
    int index;
    if (auto it = targetDic.find(KeyOf(obj)); it != targetDic.end())
        index = it->second;
    else if ((index = RegisterTarget(obj)) < 0)
        return nullptr;
    return targets[index].SetSpawn(position, rotation, parentTF, isRectTransform, isAutoShow);
}

void Pool::SetRecycleOrDestroy(GameObject* obj) {
    if (!obj) return;
    const PoolSign* sign = obj->GetComponent<PoolSign>();
    Transform* container = sign ? sign->spawnParentTF.get() : nullptr;
    // Without a sign, or with its container already gone, there is nowhere to return the object
    // to.
    if (!container) {
        Object::Destroy(obj);
        return;
    }
    // Keeping the world pose while changing parent can rewrite the local scale. Hiding comes last
    // so that PoolSign::OnDisable puts the clean scale back under the container.
    if (obj->transform().parent() != container) obj->transform().SetParent(container, true);
    obj->SetActive(false);
}

void Pool::SetHideAll() {
    // Hiding runs callbacks that may spawn or recycle: collect first, then hide.
    std::vector<Ref<GameObject>> shown;
    for (Target& t : targets) {
        int goneBeforeCursor = 0;
        size_t kept = 0;
        // Closes the gaps in place and keeps the order. With five entries, the cursor at 3 and
        // entries 1 and 4 destroyed, the survivors 0, 2, 3 move to 0, 1, 2; one loss lay before
        // the cursor, so it becomes 2, which is still the old entry 3.
        for (size_t i = 0; i < t.spawnObjs.size(); ++i) {
            GameObject* g = t.spawnObjs[i].get();
            if (!g || g->destroyPending()) {
                if (static_cast<int>(i) < t.curI) ++goneBeforeCursor;
                continue;
            }
            if (g->activeSelf()) shown.push_back(t.spawnObjs[i]);
            t.spawnObjs[kept++] = t.spawnObjs[i];
        }
        t.spawnObjs.resize(kept);
        // The cursor keeps pointing at the same copy; past the end of a shortened list it wraps to the start.
        t.curI = InList(t.curI - goneBeforeCursor, kept);
        t.startI = InList(t.startI, kept);
    }
    // A callback run by an earlier hide may have destroyed a later copy, so each reference is
    // checked again.
    for (auto& ref : shown)
        if (GameObject* g = ref.get()) g->SetActive(false);
}

Routine Pool::StartPreSpawn(float delayTime) {
    co_await WaitSeconds{delayTime};
    (void)targets.size();
}

void Pool::Register(TypeBuilder<Pool>& t) {
    t.field("isDontDestroyOnLoad", &Pool::isDontDestroyOnLoad)
        .field("preSpawnNumWithFrame", &Pool::preSpawnNumWithFrame)
        .field("preSpawnDelaytime", &Pool::preSpawnDelaytime)
        .field("targets", &Pool::targets);
}
