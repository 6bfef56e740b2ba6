/*
 * Offers the loader scenes and templates that hold wrong value types, numbers out of range,
 * template cycles or too much nesting, and checks that each is refused as a whole. A test writes
 * JSON through the fixture, clears the log, notes the object count and tries the load. It then
 * expects one matching error and calls ExpectNothingLeft with that count. The log has to be
 * cleared before the load, because the error is counted exactly.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/content/ContentFixture.h"
#include "tests/engine/core/Probe.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class BadContentTest : public ::testing::Test, protected ContentFixture {
protected:
    void SetUp() override {
        RegisterProbe();
        // The journal is reached through a static call and not through the world, so entries of an
        // earlier test would otherwise show up here.
        Probe::Journal().clear();
    }

    // `levels` objects, each the only child of the one before.
    static std::string Nested(int levels) {
        // Gives levels + 1 objects, the innermost without a name: Nested(1) is {"name": "n",
        // "children": [{}]}. Each level opens one brace and one bracket.
        std::string s;
        for (int i = 0; i < levels; ++i)
            s += R"({"name": "n", "children": [)";
        s += "{}";
        for (int i = 0; i < levels; ++i)
            s += "]}";
        return s;
    }

    // Nothing of a refused load is left and nothing woke; the engine goes on.
    void ExpectNothingLeft(size_t objectsBefore) {
        EXPECT_EQ(w.engine().ObjectCount(), objectsBefore);
        EXPECT_TRUE(Probe::Journal().empty()) << Probe::Joined();
        w.Step();
    }
};

} // namespace

// An error inside a component is named by object, type and field, as in P.Probe.value, while a
// fault in the object's own field gives the field alone. The value 1e39 is above the largest
// float, about 3.4e38.
TEST_F(BadContentTest, MalformedValuesAreRefusedNamingFileAndField) {
    const struct {
        const char* object; // the faulty object, placed after a fine one
        const char* needle;
    } cases[] = {
        {R"({"name": 5})", "field name: expected a text"},
        {R"({"name": "C", "components": [{"type": "Canvas", "sortingOrder": 1e12}]})",
         "field C.Canvas.sortingOrder: number out of range"},
        {R"({"name": "C", "components": [{"type": "Canvas", "renderMode": 1e10}]})",
         "field C.Canvas.renderMode: number out of range"},
        {R"({"name": "P", "components": [{"type": "Probe", "value": -3e9}]})",
         "field P.Probe.value: number out of range"},
        {R"({"name": "P", "components": [{"type": "Probe", "speed": 1e300}]})",
         "field P.Probe.speed: number out of range"},
        {R"({"name": "P", "pos": [1e39, 0, 0]})", "field pos: number out of range"},
        // Would wrap to layer 0 if narrowed.
        {R"({"name": "P", "layer": 4294967296})", "field layer: expected a layer name or number"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        const std::string name = "Bad" + std::to_string(n++);
        // The fine object stands first, so a loader that builds objects as it reads has something
        // to undo when it meets the faulty one.
        Write("scenes/" + name + ".json",
              std::string(R"({"objects": [{"name": "Fine", "components": [{"type": "Probe"}]}, )") + c.object + "]}");
        w.log().Clear();
        const size_t before = w.engine().ObjectCount();
        EXPECT_FALSE(w.LoadScene(name));
        EXPECT_EQ(w.log().Count(LogLevel::Error, name + ".json: " + c.needle), 1) << w.log().Dump();
        EXPECT_EQ(GameObject::Find("Fine"), nullptr);
        ExpectNothingLeft(before);
    }
    // A good scene after the refusals shows that they left nothing behind that blocks a later
    // load.
    Write("scenes/Good.json", R"({"objects": [{"name": "Fine", "components": [{"type": "Probe", "value": 7}]}]})");
    ASSERT_TRUE(w.LoadScene("Good"));
    EXPECT_EQ(GameObject::Find("Fine")->GetComponent<Probe>()->value, 7);
}

// The file blamed is the one whose template field closes the circle. Starting at A, the child in
// A.json names B, and B.json names A again, so the error is in B.json.
TEST_F(BadContentTest, TemplateThatIncludesItselfIsRefusedNamingTheChain) {
    Write("Resources/Loop.json", R"({"template": "Loop"})");
    Write("Resources/A.json", R"({"name": "A", "children": [{"template": "B"}]})");
    Write("Resources/B.json", R"({"template": "A"})");
    const struct {
        const char* path;
        const char* needle;
    } cases[] = {
        {"Loop", "Loop.json: field template: template \"Loop\" includes itself: Loop -> Loop"},
        {"A", "B.json: field template: template \"A\" includes itself: A -> B -> A"},
        {"B", "A.json: field A.template: template \"B\" includes itself: B -> A -> B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        w.log().Clear();
        const size_t before = w.engine().ObjectCount();
        EXPECT_EQ(w.Instantiate(c.path), nullptr);
        EXPECT_EQ(w.log().Count(LogLevel::Error, c.needle), 1) << w.log().Dump();
        ExpectNothingLeft(before);
    }
    // The same template twice side by side, or again after a refusal, is no cycle.
    Write("Resources/Leaf.json", R"({"name": "Leaf"})");
    Write("Resources/Pair.json", R"({"name": "Pair", "children": [{"template": "Leaf"}, {"template": "Leaf"}]})");
    GameObject* pair = w.Instantiate("Pair");
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->transform().childCount(), 2);
}

// Two limits are met in turn. 100000 levels already fail in the reader, so the error carries a
// line and column. 300 levels open 601 brackets, which the reader takes, but exceed 256 nested
// objects, so the error names a field.
TEST_F(BadContentTest, NestingDeeperThanTheLimitIsRefused) {
    Write("scenes/Deep.json", R"({"objects": [)" + Nested(100000) + "]}");
    w.log().Clear();
    size_t before = w.engine().ObjectCount();
    EXPECT_FALSE(w.LoadScene("Deep"));
    EXPECT_EQ(w.log().Count(LogLevel::Error, "Deep.json:1:"), 1) << w.log().Dump().substr(0, 2000);
    ExpectNothingLeft(before);

    // Within what the reader accepts, but deeper than any object tree needs.
    Write("Resources/Tall.json", Nested(300));
    w.log().Clear();
    before = w.engine().ObjectCount();
    EXPECT_EQ(w.Instantiate("Tall"), nullptr);
    EXPECT_EQ(w.log().Count(LogLevel::Error, "Tall.json: field "), 1) << w.log().Dump().substr(0, 2000);
    EXPECT_TRUE(w.log().Contains("objects nested deeper than 256 levels"));
    ExpectNothingLeft(before);

    Write("Resources/Deep200.json", Nested(200));
    GameObject* ok = w.Instantiate("Deep200");
    ASSERT_NE(ok, nullptr);
    std::string innermost;
    // Find starts below the root, so the root's own name is left out: 199 times "n/" leads to the
    // 200th named object, and the unnamed one inside it is called GameObject.
    for (int i = 1; i < 200; ++i)
        innermost += "n/";
    EXPECT_NE(ok->transform().Find(innermost + "GameObject"), nullptr);
}
