/*
 * Checks the sorting orders that decide what is drawn over what in the UI, and which graphics
 * catch touches. A panel shown at depth n, counted from 1, gets canvas order 3n and its effects 3n
 * + 1, which leaves 3n + 2 for layers above its own effects but below the next panel. Other
 * components set orders directly, relative to another canvas or for a list of forms. They apply
 * their settings on waking, so the tests build such objects inactive, fill in the fields and then
 * activate them.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/SetFormOrderLayer.h"
#include "game/ui/SetOrderLayer.h"
#include "tests/game/ui/UiFixture.h"

#include <string>
#include <vector>

using namespace eng;

namespace {

class PanelDepthTest : public UiFixture {
protected:
    static int CanvasOrder(Transform* panel) { return panel->gameObject().GetComponent<eng::Canvas>()->sortingOrder; }
    // The path starts at the panel's root and the renderer must sit on that very object; neither
    // is checked for null.
    static int RendererOrder(Transform* panel, const std::string& path) {
        return panel->Find(path)->gameObject().GetComponent<Renderer>()->sortingOrder;
    }
    // A null parent places the object directly under the UI canvas. The last argument gives it a
    // RectTransform, which the casts further down depend on.
    GameObject* Rect(const std::string& name, Transform* parent) {
        return GameObject::Create(name, parent ? parent : &ui->uiCanvas->transform(), true);
    }
};

} // namespace

TEST_F(PanelDepthTest, EachShownPanelTakesTheNextDepthAndAHiddenOneGivesItsNumberBack) {
    // The menu template is shown as it loads.
    Transform* a = ui->GetPanel("PanelTestMenu");
    // GetPanel loads a new copy at each call, unlike OpenPanel, which shows its cached one. So a
    // and b are two panels at depths 1 and 2.
    Transform* b = ui->GetPanel("PanelTestMenu");
    EXPECT_EQ(CanvasOrder(a), 3);
    EXPECT_EQ(RendererOrder(a, "Effect"), 4);
    EXPECT_EQ(CanvasOrder(b), 6);
    EXPECT_EQ(RendererOrder(b, "Effect"), 7);
    EXPECT_TRUE(a->gameObject().GetComponent<eng::Canvas>()->overrideSorting);
    // The counter drops from 2 to 1, so the next panel gets depth 2 again: canvas 3 * 2 = 6 and
    // effect 7. The first panel keeps its 3.
    b->gameObject().SetActive(false);
    EXPECT_EQ(depth->PanelDepthOrder, 1);
    Transform* c = ui->GetPanel("PanelTestMenu");
    EXPECT_EQ(CanvasOrder(c), 6);
    EXPECT_EQ(RendererOrder(c, "Effect"), 7);
    EXPECT_EQ(CanvasOrder(a), 3);
}

TEST_F(PanelDepthTest, AnOrderLayerBasedOnItsPanelDrawsBetweenThisPanelAndTheNext) {
    ui->GetPanel("PanelTestMenu");
    Transform* popup = ui->GetPanel("PanelTestPopup");
    // Ordered while still hidden: its layer components have not woken yet.
    popup->gameObject().SetActive(true);
    EXPECT_EQ(CanvasOrder(popup), 6);
    // The pop-up is at depth 2, so its canvas has 6 and a layer two above it has 8. Its plain
    // effects would have 7 and the next panel's canvas 9. The renderer below the layer object gets
    // the same 8.
    EXPECT_EQ(RendererOrder(popup, "Frame/Glow"), 8);
    EXPECT_EQ(RendererOrder(popup, "Frame/Glow/Spark"), 8);
    // Showing it again orders the whole panel anew; the layer must still come out at 8, neither
    // reset to 7 nor raised twice.
    popup->gameObject().SetActive(false);
    popup->gameObject().SetActive(true);
    EXPECT_EQ(RendererOrder(popup, "Frame/Glow/Spark"), 8);
}

TEST_F(PanelDepthTest, OrderLayerRules) {
    GameObject* base = Rect("base", nullptr);
    base->AddComponent<eng::Canvas>()->sortingOrder = 12;
    struct Case {
        const char* what;
        bool beSet;
        bool beBaseInObj;
        bool withCanvas;
        bool withRenderer;
        // A fixed layer takes layerIndex itself, 5. A relative one adds it to the base canvas: 12
        // + 5 = 17. With both flags set the relative rule wins.
        int want; // -1: nothing changes
    };
    const std::vector<Case> cases = {
        {"fixed renderer", true, false, false, true, 5},           {"fixed canvas", true, false, true, false, 5},
        {"relative wins over fixed", true, true, false, true, 17}, {"relative canvas", false, true, true, true, 17},
        {"neither component", true, true, false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* go = Rect("layer", &base->transform());
        // Inactive before the component is added, or it would wake and apply before its fields are
        // set.
        go->SetActive(false);
        Renderer* child = GameObject::Create("child", &go->transform(), true)->AddComponent<MeshRenderer>();
        // A value that none of the rules yields, so an untouched child can be told from an ordered
        // one. With neither a canvas nor a renderer on the layer object, its children are left
        // alone too.
        child->sortingOrder = -1;
        if (c.withCanvas) go->AddComponent<eng::Canvas>();
        if (c.withRenderer) go->AddComponent<MeshRenderer>();
        auto* layer = go->AddComponent<SetOrderLayer>();
        layer->beSet = c.beSet;
        layer->beBaseInObj = c.beBaseInObj;
        layer->baseInObj = base;
        layer->layerIndex = 5;
        go->SetActive(true); // wakes and applies
        EXPECT_EQ(child->sortingOrder, c.want);
        if (c.withCanvas) {
            EXPECT_EQ(go->GetComponent<eng::Canvas>()->sortingOrder, c.want);
        }
        if (c.withRenderer) {
            EXPECT_EQ(go->GetComponent<MeshRenderer>()->sortingOrder, c.want);
        }
    }
}

TEST_F(PanelDepthTest, TheRaycastPassLeavesOnlyButtonsAndInputControlsCatchingTouches) {
    GameObject* root = Rect("root", nullptr);
    GameObject* toggle = Rect("Toggle", &root->transform());
    Image* toggleBg = toggle->AddComponent<Image>();
    toggle->AddComponent<Toggle>();
    Text* toggleLabel = Rect("Label", &toggle->transform())->AddComponent<Text>();
    Text* label = Rect("Label", &root->transform())->AddComponent<Text>();
    GameObject* btn = Rect("Btn", &root->transform());
    Image* btnImage = btn->AddComponent<Image>();
    btn->AddComponent<Button>();
    Text* btnText = Rect("Text", &btn->transform())->AddComponent<Text>();
    Image* deco = Rect("Deco", &root->transform())->AddComponent<Image>();
    RawImage* raw = Rect("Raw", &root->transform())->AddComponent<RawImage>();
    GameObject* group = Rect("Group", &root->transform());
    Image* inner = Rect("Inner", &group->transform())->AddComponent<Image>();

    // The list is replaced, so the pass covers just the tree built here.
    depth->panelRTFs = {Ref<RectTransform>(dynamic_cast<RectTransform*>(&root->transform()))};
    depth->SetRaycastTarget();
    EXPECT_TRUE(toggleBg->raycastTarget);
    // A toggle keeps the graphics below it catching touches, while a button keeps just its own:
    // the text under the button is switched off below. The image inside the plain group shows that
    // the pass goes deeper than the direct children.
    EXPECT_TRUE(toggleLabel->raycastTarget);
    EXPECT_TRUE(btnImage->raycastTarget);
    for (Graphic* g : std::vector<Graphic*>{label, btnText, deco, raw, inner})
        EXPECT_FALSE(g->raycastTarget) << g->gameObject().name();
}

TEST_F(PanelDepthTest, AFixedListOfPanelsIsOrderedWhenTheDepthObjectWakes) {
    std::vector<Ref<RectTransform>> rtfs;
    std::vector<Renderer*> renderers;
    for (int i = 0; i < 3; ++i) {
        GameObject* p = Rect("fixed" + std::to_string(i), nullptr);
        p->AddComponent<eng::Canvas>()->sortingOrder = 10 * (i + 1);
        GameObject* fx = Rect("fx", &p->transform());
        // The effect stays inactive throughout, so the ordering has to reach hidden renderers too.
        fx->SetActive(false);
        renderers.push_back(fx->AddComponent<MeshRenderer>());
        rtfs.emplace_back(dynamic_cast<RectTransform*>(&p->transform()));
    }
    // In the items: the canvases keep their orders.
    GameObject* holder = w.Create("depth");
    holder->SetActive(false);
    auto* d = holder->AddComponent<UiDepth>();
    d->panelRTFs = rtfs;
    d->beDepthPanelInItem = true;
    holder->SetActive(true);
    EXPECT_EQ(UiDepth::self, d);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rtfs[i]->gameObject().GetComponent<eng::Canvas>()->sortingOrder, 10 * (i + 1));
        // In this mode a renderer goes one above its own panel's canvas: 10, 20 and 30 give 11, 21
        // and 31.
        EXPECT_EQ(renderers[i]->sortingOrder, 10 * (i + 1) + 1);
    }
    // All: the canvases by index.
    d->DepthPanel(false);
    for (int i = 0; i < 3; ++i) {
        // Here the index counts from 0, so the canvases get 0, 3 and 6 and their renderers 1, 4
        // and 7.
        EXPECT_EQ(rtfs[i]->gameObject().GetComponent<eng::Canvas>()->sortingOrder, 3 * i);
        EXPECT_EQ(renderers[i]->sortingOrder, 3 * i + 1);
    }
    ASSERT_EQ(d->panelRenderOrderDic.size(), 3u);
    // After two passes there are still three entries, one for each panel, and the last holds its
    // renderer order from the second pass: 3 * 2 + 1 = 7.
    EXPECT_EQ(d->panelRenderOrderDic[2].second, 7);
}

TEST_F(PanelDepthTest, AFormOrderLayerLiftsTheRenderersOfItsCanvasesOnce) {
    GameObject* form = Rect("form", nullptr);
    form->AddComponent<eng::Canvas>()->sortingOrder = 20;
    Renderer* fx = Rect("fx", &form->transform())->AddComponent<MeshRenderer>();
    GameObject* holder = w.Create("orders");
    holder->SetActive(false);
    // The list holds an empty reference on purpose: it has to be skipped, and the form before it
    // still gets its renderer lifted to 20 + 1 = 21.
    holder->AddComponent<SetFormOrderLayer>()->pref = {Ref<Transform>(&form->transform()), Ref<Transform>()};
    holder->SetActive(true);
    EXPECT_EQ(fx->sortingOrder, 21);
}
