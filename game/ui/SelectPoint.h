#pragma once
#include "engine/content/AssetRef.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <vector>

// Page indicators: a row of dots made from the first one, or fixed points with two looks each.
class SelectPoint : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::Transform>> pointsTF;
    std::vector<eng::Ref<eng::Image>> m_listNode;
    float m_nodeInterval = 50.f;
    eng::AssetRef<eng::Sprite> m_spriteNodesEmpty;
    eng::AssetRef<eng::Sprite> m_spriteNodesFill;

    void init(int index, int count);
    void hidePoints();
    void setPointIndex(int index);

    static void Register(eng::TypeBuilder<SelectPoint>& t);
};
