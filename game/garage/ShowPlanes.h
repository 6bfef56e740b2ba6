#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <vector>

class UICamera;

// A showcase of one plane model by index. The models are copied once, when it starts, under their parents in
// planesItems; without slots set, the direct children are the slots.
class ShowPlanes : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> uiPlane;
    std::vector<eng::Ref<eng::Transform>> planesItems;
    std::vector<eng::Ref<eng::Transform>> planes;
    eng::Ref<UICamera> cameraTF;
    // The index on show; -1 before the first call.
    int showIndex = -1;

    void Start() override;

    void showPlanes(int index);
    // Shows the plane turned towards the camera and plays its voice line.
    void showChangePlanes(int index);

    static void Register(eng::TypeBuilder<ShowPlanes>& t);
};
