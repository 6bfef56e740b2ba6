#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

// Moves editor-listed panels under the UI canvas at wake and hides them there.
class LoadPrefabs : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> panelPrefabs;

    void Awake() override;

    static void Register(eng::TypeBuilder<LoadPrefabs>& t);
};
