/*
 * Tests how a number becomes a row of digit sprites. The fixture instantiates the digit bank,
 * MakeRow builds the images under a SpriteNumber, and Shown turns the row back into a string such
 * as 35-, so that expected results can be written as text. A number reaches the row either at once
 * through setNumber or, when nums is written directly, with the next frame; both ways need a bank
 * to take the sprites from.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/SpriteNumber.h"
#include "game/ui/SpriterNumberMgr.h"
#include "game/ui/UiMgr.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace eng;

namespace {

using Style = UiMgr::NumSpriteEnum;

// The game's digit bank, and rows of digit images built as the widget templates build them.
class WidgetNumberTest : public ::testing::Test {
protected:
    WidgetNumberTest() {
        GameObject* go = w.Instantiate("Managers/SpriterNumberMgr");
        bank = go ? go->GetComponent<SpriterNumberMgr>() : nullptr;
    }
    // The check sits here and not in the constructor because ASSERT macros return from the
    // function, which a constructor does not allow. A failure here also skips the test body.
    void SetUp() override { ASSERT_NE(bank, nullptr); }

    // A row of n digit images under one widget; with cells each image sits in a cell of its own.
    SpriteNumber* MakeRow(int n, Style style, bool cells = false) {
        GameObject* row = GameObject::Create("Row", nullptr, true);
        for (int i = 0; i < n; ++i) {
            GameObject* cell = GameObject::Create("Cell" + std::to_string(i), &row->transform(), true);
            GameObject* holder = cells ? GameObject::Create("Digit", &cell->transform(), true) : cell;
            holder->AddComponent<Image>();
        }
        // Added once the images exist; style and cell mode are set before the caller gives it a
        // number.
        auto* number = row->AddComponent<SpriteNumber>();
        number->color = style;
        number->beCell = cells;
        return number;
    }

    // One character per image: the digit its sprite shows, or '-' when hidden (the image's object, or its cell).
    static std::string Shown(const SpriteNumber& number, bool cells = false) {
        std::string out;
        for (const Ref<Image>& ref : number.NumImage) {
            Image* image = ref.get();
            // In cell mode the parent is what gets hidden, while the image inside stays active, so
            // asking the image would report hidden digits as shown.
            GameObject& shown = cells ? image->transform().parent()->gameObject() : image->gameObject();
            if (!shown.activeSelf()) {
                out += '-';
                continue;
            }
            const std::string& path = image->sprite.path();
            // A question mark stands for an active image without a sprite, which is how a row
            // looks before a bank is found.
            out += path.empty() ? '?' : path.back();
        }
        return out;
    }
    // Cuts the first sprite path found at its last slash, so UI/Numbers/Red/7 gives
    // UI/Numbers/Red. Empty when no image has a sprite.
    static std::string SetOf(const SpriteNumber& number) {
        for (const Ref<Image>& ref : number.NumImage) {
            const std::string& path = ref->sprite.path();
            if (!path.empty()) return path.substr(0, path.rfind('/'));
        }
        return {};
    }

    TestWorld w;
    SpriterNumberMgr* bank = nullptr;
};

} // namespace

TEST_F(WidgetNumberTest, TheBankHoldsTenLoadableDigitsForEveryStyle) {
    for (int s = 0; s <= 21; ++s) {
        const auto& set = bank->GetSprites(static_cast<Style>(s));
        // Fatal, because set is indexed up to 9 below without a bounds check.
        ASSERT_GE(set.size(), 10u) << "style " << s;
        for (int d = 0; d < 10; ++d) {
            // A recorded path alone would not prove that the picture loads, so get() has to return
            // a sprite as well.
            ASSERT_NE(bank->GetnumberSprite(static_cast<Style>(s), d).get(), nullptr)
                << "style " << s << " digit " << d;
            EXPECT_EQ(set[static_cast<size_t>(d)].path().back(), static_cast<char>('0' + d));
        }
    }
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0);
}

TEST_F(WidgetNumberTest, NumbersAreDrawnLeftAlignedWithTheDigitsOfTheirStyle) {
    struct Case {
        int number;
        int row;
        int style;
        const char* shown;
        const char* set;
    };
    // A row that is too short keeps the leading digits: 1005 in three images shows 100. Styles
    // outside 0 to 21, here 30 and -1, are drawn with the CoinsNum digits, like style 4.
    const Case cases[] = {
        {0, 3, 0, "0--", "UI/Numbers/Yellow"},      {7, 3, 1, "7--", "UI/Numbers/Red"},
        {1005, 4, 2, "1005", "UI/Numbers/White"},   {1005, 3, 2, "100", "UI/Numbers/White"},
        {120, 5, 14, "120--", "UI/Numbers/HitNum"}, {90, 2, 21, "90", "UI/Numbers/PKDownCount"},
        {35, 3, 4, "35-", "UI/Numbers/CoinsNum"},   {35, 3, 30, "35-", "UI/Numbers/CoinsNum"},
        {64, 2, -1, "64", "UI/Numbers/CoinsNum"},
    };
    for (const Case& c : cases) {
        SpriteNumber* number = MakeRow(c.row, static_cast<Style>(c.style));
        number->setNumber(c.number);
        EXPECT_EQ(Shown(*number), c.shown) << c.number << " in style " << c.style;
        EXPECT_EQ(SetOf(*number), c.set) << c.number << " in style " << c.style;
    }
}

TEST_F(WidgetNumberTest, FloatsAreTruncatedAndAShorterNumberHidesTheRestOfTheRow) {
    SpriteNumber* number = MakeRow(4, Style::Yellow);
    number->setNumber(12.9);
    EXPECT_EQ(Shown(*number), "12--");
    // Four digits bring back the two images hidden by 12; the 3 below then hides three.
    number->setNumber(9876.f);
    EXPECT_EQ(Shown(*number), "9876");
    number->setNumber(3);
    EXPECT_EQ(Shown(*number), "3---");
}

TEST_F(WidgetNumberTest, NaNDrawsZeroAndHugeFloatsDrawTheLargestNumber) {
    // Ten images are just enough for 2147483647, the largest 32-bit int, so no digit is cut off.
    SpriteNumber* number = MakeRow(10, Style::Yellow);
    number->setNumber(std::nan(""));
    EXPECT_EQ(Shown(*number), "0---------");
    // 1e20 does not fit an int, and converting it directly is undefined in C++, so the value has
    // to be limited first.
    number->setNumber(1e20f);
    EXPECT_EQ(Shown(*number), "2147483647");
    number->setNumber(std::numeric_limits<double>::infinity());
    EXPECT_EQ(Shown(*number), "2147483647");
    // Negative values draw as 0, however far below the range they are.
    number->setNumber(-1e20);
    EXPECT_EQ(Shown(*number), "0---------");
}

TEST_F(WidgetNumberTest, CellsAreShownAndHiddenInsteadOfTheImages) {
    SpriteNumber* number = MakeRow(3, Style::Green, true);
    number->setNumber(40);
    EXPECT_EQ(Shown(*number, true), "40-");
    // The image itself stays active inside its hidden cell.
    EXPECT_TRUE(number->NumImage[2]->gameObject().activeSelf());
}

TEST_F(WidgetNumberTest, ANumberWrittenDirectlyIsDrawnByTheNextFrameOnly) {
    SpriteNumber* number = MakeRow(3, Style::Yellow);
    // The first frame draws the initial 0.
    w.Step(1);
    EXPECT_EQ(Shown(*number), "0--");
    // Writing the field draws nothing by itself; the next frame notices the change, draws 58 and
    // records it in curnums.
    number->nums = 58;
    EXPECT_EQ(Shown(*number), "0--");
    w.Step(1);
    EXPECT_EQ(Shown(*number), "58-");
    EXPECT_EQ(number->curnums, 58);
    // Unchanged numbers are not redrawn.
    number->NumImage[0]->sprite = AssetRef<Sprite>(std::string("UI/Numbers/Yellow/1"));
    w.Step(2);
    EXPECT_EQ(Shown(*number), "18-");
}

TEST_F(WidgetNumberTest, WithoutABankTheNumberWaitsForTheFirstFrameThatFindsOne) {
    // The bank is gone at once and self is cleared, so the fixture's bank pointer must not be used
    // from here on.
    Object::DestroyImmediate(&bank->gameObject());
    ASSERT_EQ(SpriterNumberMgr::self, nullptr);
    SpriteNumber* number = MakeRow(2, Style::Red);
    // Neither this call nor the two frames find a bank, so the images keep no sprite. The 42 is
    // remembered and drawn in the first frame after a new bank exists.
    number->setNumber(42);
    w.Step(2);
    EXPECT_EQ(Shown(*number), "??");
    w.Instantiate("Managers/SpriterNumberMgr");
    w.Step(1);
    EXPECT_EQ(Shown(*number), "42");
}

TEST_F(WidgetNumberTest, AWidgetWithoutChildrenDrawsNothing) {
    GameObject* go = GameObject::Create("Empty", nullptr, true);
    auto* number = go->AddComponent<SpriteNumber>();
    number->setNumber(5);
    w.Step(1);
    EXPECT_TRUE(number->NumImage.empty());
    // -1 means that nothing has been drawn yet: without images the 5 is not taken over as the
    // drawn number.
    EXPECT_EQ(number->curnums, -1);
}
