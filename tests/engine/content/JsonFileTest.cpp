/*
 * Checks that broken JSON is reported by file, line and column, first by the parser itself and
 * then by the loaders built on it. The parser tests hand text straight to JsonFile::Parse. The
 * loader test writes one broken text under many paths, so each loader has to report the same
 * position with its own full file path.
 */
#include "engine/content/JsonFile.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/Resources.h"
#include "engine/device/peers/AdApiPeer.h"
#include "engine/device/peers/PeerSettings.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/content/ContentFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace eng;

TEST(JsonFile, SyntaxFaultsNameLineAndColumn) {
    const struct {
        std::string text;
        std::string where;
    } cases[] = {
        {"{\n  \"a\": 1,\n  \"b\": ]\n}", "f.json:3:8: "},
        {"{\"a\": 1", "f.json:1:8: "},
        {"", "f.json:1:1: "},
        {"[1, 2]\n\n  x", "f.json:3:3: "},
        // The parser would cope, but whatever walks the document afterwards recurses.
        {std::string(100000, '['), "f.json:1:1001: nested deeper than 1000 levels"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        std::string error;
        EXPECT_FALSE(JsonFile::Parse(c.text, "f.json", error));
        // A search from the back limited to position 0 can match only at the start, so this is a
        // prefix test.
        EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
    }
    // Brackets inside texts are no nesting.
    std::string error;
    // The escaped quote must not end the text, or the bracket after it would count as structure.
    // The value holds 2000 brackets, one quote and one closing bracket, hence 2002 characters.
    auto doc = JsonFile::Parse("{\"a\": \"" + std::string(2000, '[') + "\\\"]\"}", "f.json", error);
    ASSERT_TRUE(doc) << error;
    EXPECT_EQ((*doc)["a"].get<std::string>().size(), 2002u);
}

class JsonFileKindsTest : public ::testing::Test, protected ContentFixture {};

// A refusal looks different per loader: a null pointer, false, or empty settings. The lambdas
// bring these to one bool and run only after the file has been written.
TEST_F(JsonFileKindsTest, EveryKindOfFileReportsWhereItsSyntaxBreaks) {
    const std::string broken = "{\n  \"a\": 1,\n  \"b\": ]\n}";
    const struct {
        const char* file;
        std::function<bool()> load; // true when the load was refused
    } cases[] = {
        {"Resources/Bad/Template.json", [&] { return w.Instantiate("Bad/Template") == nullptr; }},
        {"Resources/Bad/Sprite.json", [] { return !Resources::Load<Sprite>("Bad/Sprite"); }},
        {"Resources/Bad/Clip.json", [] { return !Resources::Load<AudioClip>("Bad/Clip"); }},
        {"Resources/Bad/Material.json", [] { return !Resources::Load<Material>("Bad/Material"); }},
        {"Resources/Bad/Texture.json", [] { return !Resources::Load<Texture2D>("Bad/Texture"); }},
        {"Resources/Bad/Controller.json", [] { return !Resources::Load<AnimatorController>("Bad/Controller"); }},
        {"scenes/BadScene.json", [&] { return !w.LoadScene("BadScene"); }},
        {"device/bad_settings.json", [] { return PeerSettings::Load("bad_settings.json").empty(); }},
        {"device/bad_ads.json",
         [&] { return AdApiPeer::LoadSettings(assets() / "device/bad_ads.json").config.empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        Write(c.file, broken);
        w.log().Clear();
        EXPECT_TRUE(c.load());
        const std::string where = (assets() / c.file).string() + ":3:8: ";
        EXPECT_EQ(w.log().Count(LogLevel::Error, where), 1) << w.log().Dump();
    }
}
