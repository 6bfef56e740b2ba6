#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

#include <utility>
#include <vector>

// Sorting depth of the open panels: each panel shown takes a canvas order three steps above the previous one,
// its renderers one step above its canvas. When it wakes it can also order a fixed list of panels and stop
// decorative graphics from catching pointer hits, so that only buttons and input controls take touches.
class UiDepth : public eng::Behaviour {
public:
    static UiDepth* self;

    bool beChangeRaycastTarget = false;
    bool beDepthPanelInItem = false;
    bool beDepthPanelAll = false;
    std::vector<eng::Ref<eng::RectTransform>> panelRTFs;
    // The renderer order given to each of panelRTFs.
    std::vector<std::pair<eng::Ref<eng::RectTransform>, int>> panelRenderOrderDic;
    // Depth-taking panels shown now; follows the show and hide steps one for one, with no lower bound.
    int PanelDepthOrder = 0;

    void Awake() override;
    void OnDestroy() override;

    // Gives a panel being shown the next depth.
    void SetPanelDepthOrder(eng::GameObject* obj);
    void RemovePanelDepthOrder() { PanelDepthOrder -= 1; }
    // Orders the renderers of each of panelRTFs above its canvas; without beChildren also the canvases, by index.
    void DepthPanel(bool beChildren);
    void SetRaycastTarget();
    // Below obj, texts and button-less pictures stop catching pointer hits; input controls keep theirs.
    void ChangeRaycastTarget(eng::Transform* obj);

    static void Register(eng::TypeBuilder<UiDepth>& t);

private:
    void RecordRenderOrder(eng::RectTransform* rtf, int order);
};
