#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

// Gives a canvas or renderer inside a panel a fixed sorting order, or one relative to another canvas, and
// pulls the renderers below it to that order.
class SetOrderLayer : public eng::Behaviour {
public:
    bool beSet = false;
    bool beBaseInObj = false;
    eng::Ref<eng::GameObject> baseInObj;
    int layerIndex = 0;
    eng::Ref<eng::Canvas> mCanvas;
    eng::Ref<eng::Renderer> mRenderer;
    eng::Ref<eng::Canvas> baseCanvas;

    void Awake() override;
    // Applies the rule; the reference canvas wins over the fixed order when both are set.
    void SetOrderInLayer();

    static void Register(eng::TypeBuilder<SetOrderLayer>& t);
};
