/*
 * Checks the 2D rectangle, the axis-aligned box and the ray, mostly at the edges where an
 * inclusive or exclusive rule decides the answer. Rect leaves its max edges out of containment and
 * needs real overlap, while Bounds counts its faces as inside and touching as intersecting. The
 * ray cases join the two 3D types: a ray normalises its direction when built, so the hit distance
 * reported by the box is in world units.
 */
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace eng;

TEST(Rect, EdgesAndDerivedPoints) {
    // The arguments are position and then size, so xMax is 1 + 4 = 5 and yMax is 2 + 6 = 8.
    Rect r(1.f, 2.f, 4.f, 6.f);
    EXPECT_EQ(r.xMin(), 1.f);
    EXPECT_EQ(r.xMax(), 5.f);
    EXPECT_EQ(r.yMin(), 2.f);
    EXPECT_EQ(r.yMax(), 8.f);
    EXPECT_EQ(r.center(), Vector2(3.f, 5.f));
    EXPECT_EQ(r.size(), Vector2(4.f, 6.f));
    EXPECT_EQ(r.min(), Vector2(1.f, 2.f));
    EXPECT_EQ(r.max(), Vector2(5.f, 8.f));
    EXPECT_EQ(Rect::MinMaxRect(1.f, 2.f, 5.f, 8.f), r);

    Rect moved = r;
    // Moving one edge keeps the opposite one fixed and changes the size: xMax stays 5, so the
    // width grows from 4 to 5.
    moved.SetXMin(0.f);
    moved.SetYMax(10.f);
    EXPECT_EQ(moved, Rect(0.f, 2.f, 5.f, 8.f));
}

TEST(Rect, ContainsIncludesMinEdgesAndExcludesMaxEdges) {
    Rect r(0.f, 0.f, 10.f, 5.f);
    struct Case {
        Vector2 p;
        bool inside;
    };
    // Leaving out the max edges means that a point on the border between two adjoining rects
    // belongs to just one of them.
    const Case cases[] = {{{0.f, 0.f}, true},  {{5.f, 2.5f}, true},    {{9.999f, 4.999f}, true}, {{10.f, 2.f}, false},
                          {{5.f, 5.f}, false}, {{-0.01f, 2.f}, false}, {{5.f, -0.01f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;

    // Negative sizes put the max edges below the min edges. The same area, 0 to 10 by 0 to 5, is
    // matched only when the extra flag allows inverted rects.
    Rect flipped(10.f, 5.f, -10.f, -5.f);
    EXPECT_FALSE(flipped.Contains(Vector2(5.f, 2.f)));
    EXPECT_TRUE(flipped.Contains(Vector2(5.f, 2.f), true));
}

TEST(Rect, OverlapsNeedsSharedArea) {
    Rect a(0.f, 0.f, 2.f, 2.f);
    EXPECT_TRUE(a.Overlaps(Rect(1.f, 1.f, 2.f, 2.f)));
    EXPECT_TRUE(a.Overlaps(Rect(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_FALSE(a.Overlaps(Rect(2.f, 0.f, 1.f, 2.f))); // touching edge
    EXPECT_FALSE(a.Overlaps(Rect(0.f, 3.f, 2.f, 2.f)));
    // This rect covers x 1 to 3 and y 1 to 2 once its negative size is untangled, and only the
    // flagged call does that.
    EXPECT_FALSE(a.Overlaps(Rect(3.f, 2.f, -2.f, -1.f)));
    EXPECT_TRUE(a.Overlaps(Rect(3.f, 2.f, -2.f, -1.f), true));
}

TEST(Bounds, ExtentsContainmentAndIntersection) {
    // The arguments are the centre and the full size, and extents hold half of that size.
    Bounds b(Vector3(1.f, 2.f, 3.f), Vector3(2.f, 4.f, 6.f));
    EXPECT_EQ(b.extents, Vector3(1.f, 2.f, 3.f));
    EXPECT_EQ(b.size(), Vector3(2.f, 4.f, 6.f));
    EXPECT_EQ(b.min(), Vector3(0.f, 0.f, 0.f));
    EXPECT_EQ(b.max(), Vector3(2.f, 4.f, 6.f));

    EXPECT_TRUE(b.Contains(Vector3(0.f, 0.f, 0.f)));
    // The max corner counts as inside, unlike the max edges of a Rect.
    EXPECT_TRUE(b.Contains(Vector3(2.f, 4.f, 6.f)));
    EXPECT_TRUE(b.Contains(Vector3(1.f, 1.f, 1.f)));
    EXPECT_FALSE(b.Contains(Vector3(2.01f, 1.f, 1.f)));
    EXPECT_FALSE(b.Contains(Vector3(1.f, 1.f, -0.01f)));

    EXPECT_TRUE(b.Intersects(Bounds(Vector3(3.f, 2.f, 3.f), Vector3(2.f, 2.f, 2.f)))); // touching face
    EXPECT_TRUE(b.Intersects(Bounds(Vector3(1.f, 2.f, 3.f), Vector3(0.1f, 0.1f, 0.1f))));
    // Its near face is at 3.1 - 1 = 2.1, just past the box's face at 2.
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(3.1f, 2.f, 3.f), Vector3(2.f, 2.f, 2.f))));
    EXPECT_FALSE(b.Intersects(Bounds(Vector3(1.f, 2.f, -5.f), Vector3(2.f, 2.f, 2.f))));
}

TEST(Bounds, EncapsulateExpandAndClosestPoint) {
    Bounds b(Vector3::zero(), Vector3(2.f, 2.f, 2.f));
    b.Encapsulate(Vector3(3.f, 0.f, 0.f));
    EXPECT_EQ(b.min(), Vector3(-1.f, -1.f, -1.f));
    EXPECT_EQ(b.max(), Vector3(3.f, 1.f, 1.f));
    // This box spans y from -5 to -3 and lies inside the other on x and z, so only the lower y
    // face moves.
    b.Encapsulate(Bounds(Vector3(0.f, -4.f, 0.f), Vector3(1.f, 2.f, 1.f)));
    EXPECT_EQ(b.min(), Vector3(-1.f, -5.f, -1.f));
    EXPECT_EQ(b.max(), Vector3(3.f, 1.f, 1.f));
    b.Encapsulate(Vector3(0.f, 0.f, 0.f));
    EXPECT_EQ(b.max(), Vector3(3.f, 1.f, 1.f));

    Bounds e(Vector3::zero(), Vector3(2.f, 2.f, 2.f));
    // The amount is added to the full size, so each face moves out by 1.
    e.Expand(2.f);
    EXPECT_EQ(e.size(), Vector3(4.f, 4.f, 4.f));

    Bounds c(Vector3::zero(), Vector3(2.f, 2.f, 2.f));
    EXPECT_EQ(c.ClosestPoint(Vector3(0.5f, -0.5f, 0.f)), Vector3(0.5f, -0.5f, 0.f));
    // Each axis is clamped on its own: 5 becomes 1, 0.5 stays and -9 becomes -1.
    EXPECT_EQ(c.ClosestPoint(Vector3(5.f, 0.5f, -9.f)), Vector3(1.f, 0.5f, -1.f));
    // The closest point is (1, 1, 0), so the offset is (3, 4, 0) and its square is 9 + 16.
    EXPECT_FLOAT_EQ(c.SqrDistance(Vector3(4.f, 5.f, 0.f)), 25.f);
}

TEST(Bounds, IntersectRayWithSlabs) {
    Bounds box(Vector3(0.f, 0.f, 10.f), Vector3(2.f, 2.f, 2.f)); // z from 9 to 11
    struct Case {
        const char* what;
        Ray ray;
        bool hit;
        float distance;
    };
    // A ray hits when its spans inside the three pairs of faces overlap. For the diagonal, x
    // enters after 2 units per axis and z after 1, so the later one decides: 2 times the square
    // root of 2, about 2.828. Starting inside gives 0.
    const Case cases[] = {
        {"straight on", Ray(Vector3::zero(), Vector3::forward()), true, 9.f},
        {"unnormalised direction", Ray(Vector3::zero(), Vector3(0.f, 0.f, 5.f)), true, 9.f},
        {"from inside", Ray(Vector3(0.5f, 0.f, 10.f), Vector3::back()), true, 0.f},
        {"pointing away", Ray(Vector3::zero(), Vector3::back()), false, 0.f},
        {"passing beside", Ray(Vector3(1.5f, 0.f, 0.f), Vector3::forward()), false, 0.f},
        {"grazing a face", Ray(Vector3(1.f, 0.f, 0.f), Vector3::forward()), true, 9.f},
        {"from the side", Ray(Vector3(-5.f, 0.5f, 10.f), Vector3::right()), true, 4.f},
        {"diagonal", Ray(Vector3(-3.f, 0.f, 8.f), Vector3(1.f, 0.f, 1.f)), true, 2.8284271f},
        {"diagonal miss", Ray(Vector3(-3.f, 0.f, 7.f), Vector3(1.f, 0.f, -1.f)), false, 0.f},
        {"behind, pointing further away", Ray(Vector3(0.f, 0.f, 12.f), Vector3::forward()), false, 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts at a value no case expects, so a miss must also write its 0.
        float d = -1.f;
        EXPECT_EQ(box.IntersectRay(c.ray, d), c.hit);
        EXPECT_NEAR(d, c.distance, 1e-5f);
        EXPECT_EQ(box.IntersectRay(c.ray), c.hit);
    }
}

TEST(Ray, NormalisesDirectionAndWalksAlongIt) {
    Ray r(Vector3(1.f, 0.f, 0.f), Vector3(0.f, 3.f, 4.f));
    EXPECT_EQ(r.direction, Vector3(0.f, 0.6f, 0.8f));
    // The distance runs along the unit direction, so 5 units from (1, 0, 0) add (0, 3, 4).
    EXPECT_EQ(r.GetPoint(5.f), Vector3(1.f, 3.f, 4.f));
    std::ostringstream os;
    os << r << ' ' << Bounds(Vector3::zero(), Vector3::one()) << ' ' << Rect(1.f, 2.f, 3.f, 4.f);
    EXPECT_NE(os.str().find("(1, 0, 0)"), std::string::npos);
}
