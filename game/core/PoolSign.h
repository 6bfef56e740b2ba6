#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"

// Marks a pooled copy: where it lives while free, and the scale it is given back each time it is hidden, so a
// copy scaled while in use comes out clean next time.
class PoolSign : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> spawnParentTF;
    eng::Vector3 localScale = eng::Vector3::one();

    // Fixes the clean scale; a sign that was never given one takes the copy's scale when it wakes.
    void SetCleanScale(const eng::Vector3& scale);

    void Awake() override;
    void OnDisable() override;

    static void Register(eng::TypeBuilder<PoolSign>& t);

private:
    bool hasCleanScale = false;
};
