/*
 * Judges a running UI in two ways, by geometry and by pixels. The geometric check walks the
 * current engine's objects, reduces each visible button to an upright box in screen points, tests
 * that box against the frame and then compares the boxes in pairs. The pixel check takes a
 * widget's image slots only for their place and picture style, and scores candidate digits against
 * the screenshot. Both get their boxes from the live transforms, so a screenshot has to show the
 * same frame the engine is in.
 */
#include "tests/support/ScreenCheck.h"

#include "engine/content/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "game/ui/SpriteNumber.h"

#include <algorithm>
#include <cmath>
#include <map>

using namespace eng;

namespace {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0; // screen points, origin bottom left
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
    // Boxes that don't meet give a negative width or height rather than an empty box: 0..10 cut
    // with 20..30 runs from 20 to 10, width -10. Callers therefore compare sizes with a small
    // positive limit.
    Box Cut(const Box& o) const {
        return Box{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
};

// The cast is unchecked, so the transform has to be a RectTransform. Taking the extremes of all
// four corners gives a rotated or flipped rectangle its upright bounding box.
Box BoxOf(const Transform& t) {
    Vector3 c[4];
    static_cast<const RectTransform&>(t).GetWorldCorners(c);
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vector3& p : c) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// Whether anything of the object is drawn: a graphic of its own with some colour, under no faded-out group.
bool Visible(const GameObject& go) {
    // Only graphics on the object itself count; one on a child does not make the parent visible.
    bool drawn = false;
    for (Graphic* g : go.GetComponents<Graphic>())
        if (g->enabled() && g->color.a > 0.01f) drawn = true;
    if (!drawn) return false;
    // The walk starts at the object itself, so its own group can hide it too. Each alpha is tested
    // alone, not multiplied down the chain.
    for (const Transform* p = &go.transform(); p; p = p->parent())
        if (auto* g = p->gameObject().GetComponent<CanvasGroup>(); g && g->enabled() && g->alpha <= 0.01f) return false;
    return true;
}

// The panel a button belongs to: the nearest copy of a template that is a canvas of its own, else its root.
const GameObject* PanelOf(const GameObject& go) {
    const Transform* t = &go.transform();
    // Trails the walk, so it holds the root once the parents run out.
    const Transform* last = t;
    for (; t; t = t->parent()) {
        last = t;
        if (t->gameObject().name().ends_with("(Clone)") && t->gameObject().GetComponent<Canvas>())
            return &t->gameObject();
    }
    return &last->gameObject();
}

// Strict: the walk starts at the parent, so a transform is not inside itself.
bool Inside(const Transform& t, const Transform& maybeParent) {
    for (const Transform* p = t.parent(); p; p = p->parent())
        if (p == &maybeParent) return true;
    return false;
}

} // namespace

std::vector<std::string> ScreenCheck::ButtonFaults() {
    std::vector<std::string> faults;
    Engine* engine = Engine::Current();
    if (!engine) return faults;
    const float W = 960.f, H = 540.f;
    struct Seen {
        const GameObject* go;
        const GameObject* panel;
        Box box;
    };
    std::vector<Seen> seen;
    for (GameObject* go : engine->AllObjects()) {
        Button* b = go->GetComponent<Button>();
        if (!b || !b->enabled() || !go->activeInHierarchy() || !dynamic_cast<RectTransform*>(&go->transform()))
            continue;
        if (!Visible(*go)) continue;
        const Box own = BoxOf(go->transform());
        // Both sides must reach 90% (864 by 486), so a full-width bar 100 high is still checked.
        if (own.w() >= 0.9f * W && own.h() >= 0.9f * H) continue; // a tap anywhere
        Box shown = own;
        bool masked = false;
        // Starts at the parent, since a mask on the button itself does not cut it here. Nested
        // masks each narrow the box further.
        for (const Transform* p = go->transform().parent(); p; p = p->parent()) {
            auto* m2 = p->gameObject().GetComponent<RectMask2D>();
            auto* m = p->gameObject().GetComponent<Mask>();
            if ((m2 && m2->enabled()) || (m && m->enabled())) {
                shown = shown.Cut(BoxOf(*p));
                masked = true;
            }
        }
        // A panel slid out of sight (on its way out) shows nothing.
        const Box onScreen = shown.Cut(Box{0.f, 0.f, W, H});
        // Also catches the negative sizes Cut gives for a box wholly outside.
        if (onScreen.w() <= 1.f || onScreen.h() <= 1.f) continue;
        const std::string name = PanelOf(*go)->name() + ": " + go->name();
        // An unmasked button spanning 900 to 980 is reported, as 980 passes 961; under a mask
        // ending at 960 its box stops there and passes.
        const Box frame = masked ? shown : own;
        if (frame.x0 < -1.f || frame.y0 < -1.f || frame.x1 > W + 1.f || frame.y1 > H + 1.f)
            faults.push_back(name + " leaves the frame (" + std::to_string(static_cast<int>(frame.x0)) + "," +
                             std::to_string(static_cast<int>(frame.y0)) + " to " +
                             std::to_string(static_cast<int>(frame.x1)) + "," +
                             std::to_string(static_cast<int>(frame.y1)) + ")");
        // A button already reported for leaving the frame still takes part in the overlap check.
        seen.push_back({go, PanelOf(*go), shown});
    }
    for (size_t i = 0; i < seen.size(); ++i)
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Seen &a = seen[i], &b = seen[j];
            // Separate panels may lie over each other, and a button nested in another is bound to
            // overlap it, so neither pair is a fault.
            if (a.panel != b.panel || Inside(a.go->transform(), b.go->transform()) ||
                Inside(b.go->transform(), a.go->transform()))
                continue;
            const Box c = a.box.Cut(b.box);
            // Slight contact is allowed: 100..200 against 199..300 share a strip 1 wide and pass.
            if (c.w() > 2.f && c.h() > 2.f)
                faults.push_back(a.panel->name() + ": " + a.go->name() + " overlaps " + b.go->name());
        }
    return faults;
}

std::string ScreenCheck::ReadDigits(const Picture& shot, const SpriteNumber& number) {
    struct Cell {
        float x;
        char digit;
    };
    std::vector<Cell> cells;
    // Shared by all calls and keyed by file name, so each digit picture is loaded once per run.
    static std::map<std::string, Picture> pictures;
    for (const Ref<Image>& ref : number.NumImage) {
        const Image* img = ref.get();
        if (!img || !img->enabled() || !img->gameObject().activeInHierarchy() || !img->sprite) continue;
        const std::string& tex = img->sprite->texture;
        // Only the part up to the last underscore is used: "num_3" leads to "num_0.png" through
        // "num_9.png". The digit the sprite itself names never decides the result.
        const size_t cut = tex.rfind('_');
        if (cut == std::string::npos) continue;
        const Box b = BoxOf(img->transform());
        // Rounds outward to whole pixels with x1 exclusive: 10.4 to 20.2 becomes 10 to 21, eleven
        // columns.
        const int x0 = static_cast<int>(std::floor(b.x0)), x1 = static_cast<int>(std::ceil(b.x1));
        const int y0 = static_cast<int>(std::floor(b.y0)), y1 = static_cast<int>(std::ceil(b.y1));
        // Too small to read; this also keeps the divisors below above zero.
        if (x1 - x0 < 3 || y1 - y0 < 3) continue;
        // The ground is the colour the cell's edge holds most.
        std::map<uint32_t, int> edge;
        // Samples just the bottom and top rows, where the digit is expected to leave mostly
        // background.
        for (int x = x0; x < x1; ++x) {
            ++edge[shot.AtScreen(static_cast<float>(x), static_cast<float>(y0))];
            ++edge[shot.AtScreen(static_cast<float>(x), static_cast<float>(y1 - 1))];
        }
        const uint32_t ground =
            std::max_element(edge.begin(), edge.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        // Sums the differences of the three low bytes and ignores the top one. 0x404040 on
        // 0x202020 differs by 3 * 32 = 96 and counts as drawn.
        auto differs = [ground](uint32_t c) {
            const int dr = static_cast<int>((c >> 16) & 0xff) - static_cast<int>((ground >> 16) & 0xff);
            const int dg = static_cast<int>((c >> 8) & 0xff) - static_cast<int>((ground >> 8) & 0xff);
            const int db = static_cast<int>(c & 0xff) - static_cast<int>(ground & 0xff);
            return std::abs(dr) + std::abs(dg) + std::abs(db) > 90;
        };
        // The best match covers the most ink of the two, both ways (ink in common over ink in either).
        char best = '?';
        // Below any real score, so even a 0 is accepted once. On a tie the lower digit stays, as
        // later ones must score strictly more.
        double bestScore = -1.0;
        for (char d = '0'; d <= '9'; ++d) {
            const std::string file = tex.substr(0, cut + 1) + d + ".png";
            auto it = pictures.find(file);
            if (it == pictures.end())
                it = pictures.emplace(file, Picture::Load(Resources::ResourcesDir() / "Textures" / file)).first;
            const Picture& p = it->second;
            if (p.w == 0) continue;
            int both = 0, either = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    // Scales the cell onto the picture by nearest pixel: in a cell 20 wide with a
                    // picture 40 wide, column 5 reads picture column 10.
                    const int px = (x - x0) * p.w / (x1 - x0);
                    const int py = (y1 - 1 - y) * p.h / (y1 - y0); // the picture's rows run top down
                    const bool ink = (p.px[static_cast<size_t>(py * p.w + px)] >> 24) > 128;
                    const bool drawn =
                        differs(shot.AtScreen(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
                    both += ink && drawn;
                    either += ink || drawn;
                }
            // With 80 pixels in common out of 100 in either, the score is 0.8. Dividing by the
            // union keeps a fuller shape such as 8 from winning over a drawn 3 merely by covering
            // it.
            const double score = either ? static_cast<double>(both) / either : 0.0;
            if (score > bestScore) bestScore = score, best = d;
        }
        cells.push_back({b.x0, best});
    }
    // Slot order in the widget need not be screen order, so the cells are sorted by left edge.
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.x < b.x; });
    std::string out;
    for (const Cell& c : cells)
        out += c.digit;
    return out;
}
