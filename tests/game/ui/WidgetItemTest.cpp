/*
 * Tests the widgets that show an item with its count and a price by its kind, first on objects
 * assembled by hand and then on the game's templates. The fixture creates the components the
 * widgets look things up in and fills in known picture names. The tests then call Init, setShowBtn
 * or SetCostText and read back sprites, texts and active flags. Frames have to run only where a
 * delayed background is involved.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/Data.h"
#include "game/services/LogmentItemEnum.h"
#include "game/ui/ShowCostBtn.h"
#include "game/ui/SpriteNumber.h"
#include "game/ui/SpriterNumberMgr.h"
#include "game/ui/UIGameItemObj.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

using namespace eng;

namespace {

using Cost = Constant::T_IitemType;

// The central state, the shared lookups with their fragment and ticket pictures, and the digit bank.
class WidgetItemTest : public ::testing::Test {
protected:
    WidgetItemTest() {
        w.Create("Data")->AddComponent<Data>();
        constant = w.Create("Constant")->AddComponent<Constant>();
        // Four distinct names in each list let a test tell from the picture which index was used.
        constant->tankDebrisImg = {"Tank0", "Tank1", "Tank2", "Tank3"};
        constant->planeDebrisImg = {"Plane0", "Plane1", "Plane2", "Plane3"};
        constant->gameObjIconList = {{Cost::Diamonds, "Icons/Diamond", "钻石"},
                                     {Cost::抽奖券_特殊, "Icons/TicketSpecial", "特殊抽奖券"}};
        w.Instantiate("Managers/SpriterNumberMgr");
        // The lookups take their place when they start.
        w.Step(1);
    }

    // A row of n digit images.
    static SpriteNumber* Row(GameObject* parent, int n) {
        GameObject* row = GameObject::Create("Num", &parent->transform(), true);
        for (int i = 0; i < n; ++i)
            GameObject::Create("D" + std::to_string(i), &row->transform(), true)->AddComponent<Image>();
        // Added last, so that the component finds its digit images already in place.
        return row->AddComponent<SpriteNumber>();
    }
    static GameObject* Group(GameObject* parent, const char* name) {
        return GameObject::Create(name, &parent->transform(), true);
    }
    template <class T> static T* Add(GameObject* parent, const char* name) {
        return GameObject::Create(name, &parent->transform(), true)->AddComponent<T>();
    }

    TestWorld w;
    Constant* constant = nullptr;
};

// The count of an item as a digit row's first image shows it.
char FirstDigit(const SpriteNumber& n) {
    // A digit's sprite path ends in the digit itself, as in UI/Numbers/CoinsNum/0, so its last
    // character is what the image shows. The row needs at least one image, and that image a
    // sprite.
    return n.NumImage[0]->sprite.path().back();
}

} // namespace

TEST_F(WidgetItemTest, AnItemShowsIconAndCountAtOnceAndItsBackgroundAfterTheDelay) {
    GameObject* root = GameObject::Create("Item", nullptr, true);
    GameObject* bg = Group(root, "bg");
    auto* icon = Add<Image>(root, "icon");
    auto* text = Add<Text>(root, "count");
    SpriteNumber* digits = Row(root, 2);
    auto* item = root->AddComponent<UIGameItemObj>();
    item->bg = bg;
    item->itemIconImg = icon;
    item->itemNumText = text;
    item->itemNumSprN = digits;
    // The count takes the place of {0}, so 7 becomes x7.
    item->numStr = "x{0}";
    item->delayShowTM = 0.5f;

    // No frame runs before the checks below, so the icon, text and digits have to be set within
    // this call.
    item->Init(static_cast<int>(LogmentItemEnum::Item_Diamond), 7);
    EXPECT_EQ(icon->sprite.path(), "Icons/Diamond");
    EXPECT_EQ(text->text, "x7");
    EXPECT_EQ(FirstDigit(*digits), '7');
    EXPECT_FALSE(bg->activeSelf());
    // 0.4 s falls short of the 0.5 s delay; the further 0.15 s makes 0.55 s and passes it.
    w.RunFor(0.4f);
    EXPECT_FALSE(bg->activeSelf());
    w.RunFor(0.15f);
    EXPECT_TRUE(bg->activeSelf());

    // Without a delay the background comes with the icon; a pending one of the last item is dropped.
    item->Init(1, 3, AssetRef<Sprite>(std::string("Icons/Other")));
    // The Init above began a 0.5 s wait. With the delay now 0, the next Init has to show the
    // background itself, as no frame runs before the check.
    item->delayShowTM = 0.f;
    item->Init(1, 4, AssetRef<Sprite>(std::string("Icons/Other")));
    EXPECT_TRUE(bg->activeSelf());
    EXPECT_EQ(text->text, "x4");
}

TEST_F(WidgetItemTest, AnItemWithoutItsWidgetsStillInitialises) {
    GameObject* root = GameObject::Create("Bare", nullptr, true);
    auto* item = root->AddComponent<UIGameItemObj>();
    item->delayShowTM = 1.f;
    // Icon, text, digits and background are all unset here, so Init has to cope with null
    // references, and so does the delayed part, which the 1.1 s run reaches after its 1 s wait.
    item->Init(2, 10);
    w.RunFor(1.1f);
    // Both places of {0} are filled, not just the first.
    EXPECT_EQ(UIGameItemObj::FormatCount("{0}/{0} 个", 12), "12/12 个");
}

TEST_F(WidgetItemTest, APriceShowsOnlyTheGroupOfItsKind) {
    GameObject* root = GameObject::Create("Btn", nullptr, true);
    auto* btn = root->AddComponent<ShowCostBtn>();
    GameObject* coins = Group(root, "coins");
    GameObject* diamonds = Group(root, "diamonds");
    GameObject* rmb = Group(root, "rmb");
    GameObject* debris = Group(root, "debris");
    btn->costCoinsTF = &coins->transform();
    btn->costCoinsNum = Add<Text>(coins, "n");
    btn->costDiamondTF = &diamonds->transform();
    btn->costDiamondNum = Add<Text>(diamonds, "n");
    btn->costRMBTF = &rmb->transform();
    btn->costRMBNum = Row(rmb, 3);
    btn->costDebrisTF = &debris->transform();
    btn->debrisImg = Add<Image>(debris, "img");
    btn->costDebrisNum = Add<Text>(debris, "n");
    btn->costTX = Add<Text>(root, "tx");

    // A null shown means that no group may appear, and a null picture that the debris picture is
    // not checked.
    struct Case {
        Cost cost;
        GameObject* shown;
        const char* picture;
    };
    // Fragment kinds index the fixture's lists: Debris_Role1_3_TTC takes tankDebrisImg[2] and
    // Debris_Role2_4_WLJ takes planeDebrisImg[3]. The ticket shares the debris group but gets its
    // picture from gameObjIconList. The last three, among them the number 40, show no group at
    // all.
    const Case cases[] = {
        {Cost::Coins, coins, nullptr},
        {Cost::Diamonds, diamonds, nullptr},
        {Cost::RMB, rmb, nullptr},
        {Cost::Debris_Role1_3_TTC, debris, "Tank2"},
        {Cost::Debris_Role1_4_ZDC, debris, "Tank3"},
        {Cost::Debris_Role2_3_ZCJ, debris, "Plane2"},
        {Cost::Debris_Role2_4_WLJ, debris, "Plane3"},
        {Cost::抽奖券_特殊, debris, "Icons/TicketSpecial"},
        {Cost::Enargy, nullptr, nullptr},
        {Cost::小红花, nullptr, nullptr},
        {static_cast<Cost>(40), nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Puts the text up first, so that each case starts with costTX visible and proves that
        // setShowBtn hides it.
        btn->SetCostText("免费");
        ASSERT_TRUE(btn->costTX->gameObject().activeSelf());
        btn->setShowBtn(c.cost, 20);
        const int kind = static_cast<int>(c.cost);
        // All four groups are compared, so one left visible by the case before fails too.
        for (GameObject* group : {coins, diamonds, rmb, debris})
            EXPECT_EQ(group->activeSelf(), group == c.shown) << "cost " << kind << " group " << group->name();
        EXPECT_FALSE(btn->costTX->gameObject().activeSelf()) << "cost " << kind;
        if (c.picture) {
            EXPECT_EQ(btn->debrisImg->sprite.path(), c.picture) << "cost " << kind;
            EXPECT_EQ(btn->costDebrisNum->text, "20");
        }
    }
    btn->setShowBtn(Cost::Coins, 1500);
    EXPECT_EQ(btn->costCoinsNum->text, "1500");
    // 68 fills two of the three images: index 1 ends in 8 and index 2 is hidden.
    btn->setShowBtn(Cost::RMB, 68);
    EXPECT_EQ(btn->costRMBNum->NumImage[1]->sprite.path().back(), '8');
    EXPECT_FALSE(btn->costRMBNum->NumImage[2]->gameObject().activeSelf());
}

TEST_F(WidgetItemTest, TheGameTemplatesShowItemsAndPrices) {
    GameObject* itemObj = w.Instantiate("UI/Widgets/UIGameItemObj");
    GameObject* btnObj = w.Instantiate("UI/Widgets/ShowCostBtn");
    ASSERT_NE(itemObj, nullptr);
    ASSERT_NE(btnObj, nullptr);
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0);

    auto* item = itemObj->GetComponent<UIGameItemObj>();
    item->Init(static_cast<int>(LogmentItemEnum::Item_Diamond), 250);
    EXPECT_EQ(item->itemIconImg->sprite.path(), "Icons/Diamond");
    EXPECT_EQ(item->itemNumText->text, "x250");
    // Fatal, because the images are indexed below. 250 takes three of the five: index 2 shows the
    // 0 and index 3 is hidden.
    ASSERT_EQ(item->itemNumSprN->NumImage.size(), 5u);
    EXPECT_EQ(item->itemNumSprN->NumImage[2]->sprite.path(), "UI/Numbers/CoinsNum/0");
    EXPECT_FALSE(item->itemNumSprN->NumImage[3]->gameObject().activeSelf());
    // No time has passed since Init, so this holds only if the template sets no delay.
    EXPECT_TRUE(item->bg->activeSelf());

    auto* btn = btnObj->GetComponent<ShowCostBtn>();
    btn->setShowBtn(Cost::RMB, 30);
    EXPECT_TRUE(btn->costRMBTF->gameObject().activeSelf());
    EXPECT_FALSE(btn->costCoinsTF->gameObject().activeSelf());
    EXPECT_EQ(btn->costRMBNum->NumImage[0]->sprite.path(), "UI/Numbers/RMB_YellowNum/3");
    // The reverse of setShowBtn: the price group shown before gives way to the text.
    btn->SetCostText("免费");
    EXPECT_FALSE(btn->costRMBTF->gameObject().activeSelf());
    EXPECT_EQ(btn->costTX->text, "免费");
}
