/*
 * Checks three widgets loaded from their templates into a TestWorld: a duel health bar, a praise
 * animation and a portrait. Each test feeds its widget values, through its own calls or through a
 * player component, and compares fill amounts, texts and sprite paths. Stepping frames matters
 * because the back bar, the praise and the portrait change from frame to frame, while the front
 * fill and the percentage are read right after ShowHp.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/PlayerConfigue.h"
#include "game/core/ReadXml.h"
#include "game/player/Player.h"
#include "game/ui/HeadIma.h"
#include "game/ui/HitAni.h"
#include "game/ui/HitAniType.h"
#include "game/ui/LabelHp.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace eng;

namespace {

// The game's duel bar, praise and portrait templates.
class WidgetHitTest : public ::testing::Test {
protected:
    // Gives null both when the template cannot be instantiated and when the instance yields no T,
    // so the tests assert the result before using it.
    template <class T> T* Load(const char* path) {
        GameObject* go = w.Instantiate(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    TestWorld w;
};

// Keeps the role table as the test found it.
class RoleTableScope {
public:
    // The table is static and outlives the test, so it is copied here and put back by the
    // destructor even when an ASSERT leaves the test early.
    RoleTableScope() : saved_(ReadXml::All_Player_Datas) {}
    ~RoleTableScope() { ReadXml::All_Player_Datas = saved_; }

private:
    std::vector<PlayerConfigue> saved_;
};

} // namespace

TEST_F(WidgetHitTest, TheDuelBarKeepsASliverForAnyHpAndTruncatesThePercentage) {
    LabelHp* bar = Load<LabelHp>("UI/Widgets/LabelHp");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->hpNum->text, "100%");
    struct Case {
        float cur;
        float fill;
        const char* percent;
    };
    // The fill is cur / 1000 but at least 0.005 while HP is left: 1 and 4 are raised to 0.005, 6
    // keeps 0.006 and 0 stays empty. The text drops the fraction, so 99.9 percent reads 99%.
    const Case cases[] = {{1, 0.005f, "0%"},  {0, 0.f, "0%"},    {999, 0.999f, "99%"},
                          {500, 0.5f, "50%"}, {4, 0.005f, "0%"}, {6, 0.006f, "0%"}};
    for (const Case& c : cases) {
        bar->ShowHp(c.cur, 1000.f);
        EXPECT_FLOAT_EQ(bar->hpImg->fillAmount(), c.fill) << c.cur;
        EXPECT_EQ(bar->hpNum->text, c.percent) << c.cur;
    }
}

TEST_F(WidgetHitTest, TheDuelBackBarFallsFiveHpAFrameAndJumpsUpOnAHeal) {
    LabelHp* bar = Load<LabelHp>("UI/Widgets/LabelHp");
    ASSERT_NE(bar, nullptr);
    bar->ShowHp(100.f, 200.f);
    EXPECT_FLOAT_EQ(bar->hpBackImg->fillAmount(), 0.5f);
    bar->ShowHp(88.f, 200.f);
    EXPECT_FLOAT_EQ(bar->hpBackImg->fillAmount(), 0.5f);
    // From 100 the steps give 95 and 90; the next would reach 85, below the current 88, so the
    // back bar stops at 88.
    const float expected[] = {95, 90, 88, 88};
    for (float back : expected) {
        w.Step(1);
        EXPECT_FLOAT_EQ(bar->lastHp, back);
        EXPECT_FLOAT_EQ(bar->hpBackImg->fillAmount(), back / 200.f);
    }
    bar->ShowHp(150.f, 200.f);
    w.Step(1);
    EXPECT_FLOAT_EQ(bar->lastHp, 150.f);
    EXPECT_FLOAT_EQ(bar->hpImg->fillAmount(), 0.75f);

    // Shown again, it starts over from a full bar.
    bar->gameObject().SetActive(false);
    bar->gameObject().SetActive(true);
    // -1 stands for no HP shown yet, so the next ShowHp puts the back bar straight at 20 / 200
    // instead of letting it sink from full.
    EXPECT_FLOAT_EQ(bar->lastHp, -1.f);
    EXPECT_FLOAT_EQ(bar->hpBackImg->fillAmount(), 1.f);
    bar->ShowHp(20.f, 200.f);
    EXPECT_FLOAT_EQ(bar->hpBackImg->fillAmount(), 0.1f);
}

TEST_F(WidgetHitTest, APraisePlaysOnceAndDropsPraisesThatArriveMeanwhile) {
    HitAni* praise = Load<HitAni>("UI/Widgets/HitAni");
    ASSERT_NE(praise, nullptr);
    EXPECT_FALSE(praise->gameObject().activeSelf());
    praise->showHitAni(HitAniType::WRND);
    w.Step(1);
    // This request comes while WRND is playing and is discarded, so the sprite checked below is
    // still that of WRND.
    praise->showHitAni(HitAniType::CZ);
    EXPECT_TRUE(praise->gameObject().activeSelf());
    EXPECT_EQ(praise->aniImg->sprite.path(), "UI/Widgets/Sprites/Praise_WRND");
    w.RunFor(0.8f);
    EXPECT_TRUE(praise->beShowAni);
    w.RunFor(0.3f);
    EXPECT_FALSE(praise->beShowAni);
    EXPECT_FALSE(praise->gameObject().activeSelf());

    // The next one plays from its start.
    praise->showHitAni(HitAniType::ZLH);
    w.Step(2);
    EXPECT_TRUE(praise->gameObject().activeSelf());
    EXPECT_EQ(praise->aniImg->sprite.path(), "UI/Widgets/Sprites/Praise_ZLH");
    // Less than half the clip after two frames proves a restart; carrying on from the finished
    // praise would leave the time near its end.
    EXPECT_LT(praise->curAnimatorStateInfo.normalizedTime, 0.5f);
}

TEST_F(WidgetHitTest, ThePortraitShowsTheTanksHpAndRage) {
    // Must be made before the table is replaced, since it copies what it finds at that moment.
    RoleTableScope keep;
    ReadXml::All_Player_Datas.assign(1, PlayerConfigue{});
    ReadXml::All_Player_Datas[0].MaxAngle = 200;
    Data* data = w.Create("Data")->AddComponent<Data>();
    GameObject* tank = w.Create("Tank");
    Player* player = tank->AddComponent<Player>();
    // The tank sets its numbers up from the central state when it starts; the portrait reads what it has after.
    w.Step(1);
    player->maxHp = 400;
    player->curHp = 100;
    player->curAngry = 50;

    HeadIma* head = Load<HeadIma>("UI/Widgets/HeadIma");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->headIma->sprite.path(), "UI/Widgets/Sprites/Head_Tank");
    EXPECT_FLOAT_EQ(head->curAngleIma->fillAmount(), 0.f);
    w.Step(1);
    EXPECT_FLOAT_EQ(head->curHpIma->fillAmount(), 0.25f);
    EXPECT_FLOAT_EQ(head->curAngleIma->fillAmount(), 0.25f);

    // A tank without a record in the role table keeps its rage gauge; its HP still shows.
    data->curPlayerI = 3;
    // The table has one record, index 0, so index 3 finds none. With the old maximum of 200, rage
    // 150 would fill 0.75; staying at 0.25 shows that the gauge was left alone.
    player->curHp = 300;
    player->curAngry = 150;
    w.Step(1);
    EXPECT_FLOAT_EQ(head->curHpIma->fillAmount(), 0.75f);
    EXPECT_FLOAT_EQ(head->curAngleIma->fillAmount(), 0.25f);
}
