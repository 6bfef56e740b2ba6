#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/window/Window.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/UiMgr.h"
#include "tests/game/ui/TitleScreenFixture.h"
#include "tests/support/Picture.h"
#include "tests/support/TempDir.h"
#include "tests/support/WindowShots.h"

#include <algorithm>
#include <cstdlib>

using namespace eng;

namespace {

struct Box {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f; // screen points, origin bottom left
    void Add(const RectTransform& rt) {
        Vector3 c[4];
        rt.GetWorldCorners(c);
        for (const Vector3& p : c) {
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
        }
    }
    bool Contains(float x, float y, float slack = 0.f) const {
        return x >= x0 - slack && x <= x1 + slack && y >= y0 - slack && y <= y1 + slack;
    }
};

class TitleScreenWindowTest : public TitleScreenFixture {
protected:
    Picture Shot() { return screen.Shot(); }
    WindowShots screen;
    eng::Window& win = screen.win;
};

} // namespace

// The title screen as drawn: the Start button stands where the UI lays it out, a picture with its label written on
// it; tapping it before the agreement is ticked shows the refusal toast, and the next frame differs only there.
TEST_F(TitleScreenWindowTest, TheStartButtonIsDrawnWhereTheUiPutsItAndTheToastChangesOnlyItsOwnPlace) {
    Boot();
    RunIntro();
    CloseNotice();
    w.RunFor(1.f);
    std::string error;
    ASSERT_TRUE(win.Open({}, error)) << error;
    const Picture before = Shot();
    ASSERT_EQ(before.w, 960);

    Box start;
    start.Add(static_cast<const RectTransform&>(menu->transform().Find("BtnStart")->gameObject().transform()));
    ASSERT_GT(start.x1 - start.x0, 60.f);
    // The button's fill is the colour just inside its left edge; its label's letters are pixels of another colour
    // inside it.
    const uint32_t fill = before.AtScreen(start.x0 + 0.1f * (start.x1 - start.x0), (start.y0 + start.y1) * 0.5f);
    EXPECT_NE(fill, before.AtScreen(start.x0 - 3.f, start.y0 - 3.f)) << "the button does not stand out";
    int letters = 0;
    for (float y = start.y0 + 2.f; y < start.y1 - 2.f; y += 1.f)
        for (float x = start.x0 + 2.f; x < start.x1 - 2.f; x += 1.f)
            if (before.AtScreen(x, y) != fill) ++letters;
    EXPECT_GT(letters, 30);

    ASSERT_TRUE(Click("BtnStart"));
    w.RunFor(0.3f);
    ASSERT_FALSE(Toasts().empty());
    Box toast;
    for (const auto& item : UiMgr::self->panelShowTips->specialAniList)
        if (item)
            for (Graphic* g : item->GetComponentsInChildren<Graphic>())
                toast.Add(g->rectTransform());
    const Picture after = Shot();
    int inside = 0, outside = 0;
    for (int y = 0; y < after.h; ++y)
        for (int x = 0; x < after.w; ++x) {
            const float sx = static_cast<float>(x) + 0.5f, sy = static_cast<float>(after.h - 1 - y) + 0.5f;
            if (after.px[static_cast<size_t>(y * after.w + x)] == before.px[static_cast<size_t>(y * after.w + x)])
                continue;
            (toast.Contains(sx, sy, 2.f) ? inside : outside)++;
        }
    EXPECT_GT(inside, 500);
    EXPECT_EQ(outside, 0);
}
