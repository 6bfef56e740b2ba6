#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

#include <vector>

// Keeps copies of one object at set local poses under itself while it is shown, reusing the copies it made.
class CreateSpawn : public eng::Behaviour {
public:
    struct CreateInfo {
        eng::Vector3 initRotate;
        eng::Vector3 initPos;
    };

    eng::Ref<eng::Transform> createObj;
    std::vector<CreateInfo> createSpawnList;
    std::vector<eng::Ref<eng::Transform>> spawnList;
    eng::Ref<eng::Transform> myTF;
    std::vector<eng::Ref<eng::Transform>> curSpawnList;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CreateTFSpawn();
    void Hide();

    static void Register(eng::TypeBuilder<CreateSpawn>& t);
};
