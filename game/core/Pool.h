#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

#include <string>
#include <unordered_map>
#include <vector>

// Owns the copies of a list of templates. A copy is free while it is not active in the hierarchy; spawning takes
// the next free copy round robin (a new one when none is free) and recycling hides it under its container.
// Copies are made ahead of need, a step per frame, so play does not create objects.
class Pool : public eng::Behaviour {
public:
    // One template of the pool and its copies.
    struct Target {
        eng::PrefabRef Obj;
        int preSpawnNum = 0;

        // The object the free copies live under, named like the template.
        eng::Ref<eng::Transform> spawnParentTF;
        // Every copy in creation order; an entry reads null once someone else destroyed its copy.
        std::vector<eng::Ref<eng::GameObject>> spawnObjs;
        int curI = 0;
        int startI = 0;

        // Makes one more free copy at the end of the list.
        eng::GameObject* SetAddObj(bool isRTF);
        // Replaces the destroyed copy at that index by a new free one.
        eng::GameObject* SetFixMissObj(int SpawnObjsI, bool isRTF);
        // The next free copy from the cursor, wrapping once; a new one when every copy is in use.
        eng::GameObject* SetFindHideObj(bool isRTF);
        // Finds a free copy and places it; it is shown only with isAutoShow.
        eng::GameObject* SetSpawn(const eng::Vector3& position, const eng::Quaternion& rotation,
                                  eng::Transform* parentTF, bool isRTF, bool isAutoShow);

    private:
        friend class Pool;
        eng::GameObject* MakeCopy(int index, bool isRTF);
        // Copies are built under this hidden object, so they do not wake until they are first spawned.
        eng::Ref<eng::Transform> stagingTF;
    };

    eng::Ref<eng::Transform> myTF;
    bool isRectTransform = false;
    bool isDontDestroyOnLoad = false;
    int preSpawnNumWithFrame = 1;
    float preSpawnDelaytime = 0.f;
    std::vector<Target> targets;
    // Template key (its resource path) to index in targets.
    std::unordered_map<std::string, int> targetDic;
    int curPreSpawnNumWithFrame = 0;
    int curPreSpawnTargetsI = 0;
    bool isPreSpawn = true;

    void Awake() override;
    void Start() override;
    void Update() override;

    // A free copy of `obj`, placed at the world pose and put under parentTF (or back under its container when
    // parentTF is null), shown when isAutoShow. A template the pool does not know is registered on first use.
    // Null only when the template itself cannot be loaded.
    eng::GameObject* SetSpawn(const eng::PrefabRef& obj, const eng::Vector3& position,
                              const eng::Quaternion& rotation = eng::Quaternion::identity(),
                              eng::Transform* parentTF = nullptr, bool isAutoShow = true);
    // Gives an object back: a pooled copy goes under its container and is hidden; anything else is destroyed.
    static void SetRecycleOrDestroy(eng::GameObject* obj);
    // Hides every copy of every template where it stands and forgets the copies destroyed by others.
    void SetHideAll();
    // Waits delayTime seconds at start; pre-spawning itself runs from the first frame.
    eng::Routine StartPreSpawn(float delayTime);

    // The key and display name a template is known by.
    static std::string TemplateKey(const eng::PrefabRef& obj);
    static std::string TemplateName(const eng::Prefab& prefab);

    static void Register(eng::TypeBuilder<Pool>& t);

private:
    int RegisterTarget(const eng::PrefabRef& obj);
    void MakeContainer(Target& target);
    eng::Ref<eng::Transform> stagingTF;
};
