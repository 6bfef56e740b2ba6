/*
 * Checks the toast layer against the game's own UI prefabs and scene: word tips and celebration
 * animations are taken from a pool, listed while they show, and handed back when they end. The
 * fixture builds the UI root, loads the UI scene and binds the pool, and each test then calls the
 * layer directly and steps the world. The tests watch three things together: the layer's list of
 * live items, the active state of each item, and the active state of the layer itself, which goes
 * off once the list is empty.
 */
#include "engine/audio/AudioRecorder.h"
#include "engine/content/AssetRef.h"
#include "engine/content/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/core/Data.h"
#include "game/core/Pool.h"
#include "game/core/SoundEffectMgr.h"
#include "game/ui/PanelShowTips.h"
#include "game/ui/ShowWordTips.h"
#include "game/ui/UiMgr.h"
#include "game/ui/UiPanelEvents.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// The game's UI root and UI scene with the central state and the sound manager, the UI pool bound and put under the
// canvas as the start-up loader does, and its copies made.
class ToastTest : public ::testing::Test {
protected:
    // The ASSERT macros return from the function they stand in, which a constructor does not
    // allow. Lookups that fail therefore leave null pointers here, and SetUp turns them into fatal
    // failures before a test body can use them.
    ToastTest() {
        data = w.Create("Data")->AddComponent<Data>();
        w.Instantiate("Managers/SoundEffectMgr");
        w.Instantiate("UI/GameUI");
        w.Step();
        // The start-up loader would load scenes of its own; these tests need only the root.
        if (UiMgr::self)
            if (Transform* init = UiMgr::self->uiCanvas->transform().Find("InitGame"))
                init->gameObject().SetActive(false);
        EXPECT_TRUE(w.LoadScene("UIScene"));
        ui = UiMgr::self;
        tips = ui ? ui->panelShowTips.get() : nullptr;
        GameObject* poolObj = GameObject::Find("UiPool");
        if (ui && poolObj) {
            poolObj->transform().SetParent(&ui->uiCanvas->transform(), false);
            data->uiPool = poolObj->GetComponent<Pool>();
        }
        w.Step(10);
    }
    void SetUp() override {
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(tips, nullptr);
        ASSERT_TRUE(data->uiPool);
    }

    // The word tips are the pool's first target, so the tests that count copies depend on that
    // order in the pool's list.
    const Pool::Target& WordTipTarget() const { return data->uiPool->targets[0]; }
    static ShowWordTips* Tip(const Ref<GameObject>& item) { return item->GetComponent<ShowWordTips>(); }
    static float Alpha(const Ref<GameObject>& item) { return item->GetComponent<CanvasGroup>()->alpha; }
    Vector2 Anchor() const { return tips->rectTrans->anchoredPosition(); }

    // Declared first, so the world exists before the constructor body fills the pointers below and
    // is destroyed after them. Those pointers only borrow objects that live in the world.
    TestWorld w;
    Data* data = nullptr;
    UiMgr* ui = nullptr;
    PanelShowTips* tips = nullptr;
};

} // namespace

TEST_F(ToastTest, TheUiSceneHoldsTheUiRootAndTheToastLayer) {
    GameObject* canvas = ui->uiCanvas.get();
    ASSERT_NE(canvas, nullptr);
    auto* scaler = canvas->GetComponent<CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->referenceResolution.x, 960.f);
    ASSERT_TRUE(ui->UICamera);
    EXPECT_EQ(canvas->GetComponent<eng::Canvas>()->worldCamera.get(), &ui->UICamera->gameObject());
    EXPECT_TRUE(ui->UICamera->orthographic);
    EXPECT_TRUE(ui->gameBgAudio.get() && ui->BossBgAudio.get());
    ASSERT_EQ(ui->playerSkillAudios.size(), 1u);
    for (const auto& clip : ui->playerSkillAudios[0].audioClips)
        EXPECT_TRUE(clip.get()) << clip.path();

    // The toast layer lies under the canvas by its own name: found, never loaded.
    const int children = canvas->transform().childCount();
    EXPECT_EQ(ui->GetPanel("PanelShowTips"), &tips->transform());
    EXPECT_EQ(canvas->transform().childCount(), children);
    EXPECT_FALSE(tips->gameObject().activeSelf());
    for (const PrefabRef* t : {&tips->showWordTips, &tips->showRoleUpLvAni, &tips->flowerChangePropAni})
        EXPECT_TRUE(t->get()) << t->path();
    // Three copies stand ready before any toast is shown, enough for the two simultaneous toasts
    // of the next test.
    EXPECT_EQ(WordTipTarget().spawnObjs.size(), 3u);
    EXPECT_EQ(w.log().Count(LogLevel::Error), 0) << w.log().Dump();
}

TEST_F(ToastTest, TwoToastsOfOneFrameStackRiseFadeAndGoBackToThePool) {
    const size_t copies = WordTipTarget().spawnObjs.size();
    tips->ShowWordTips("金币不足");
    tips->ShowWordTips("钻石不足");
    ASSERT_EQ(tips->specialAniList.size(), 2u);
    EXPECT_TRUE(tips->gameObject().activeSelf());
    // A copy of the list, because the layer empties its own as the toasts end, and the items are
    // still inspected after that.
    const std::vector<Ref<GameObject>> items = tips->specialAniList;
    EXPECT_NE(items[0].get(), items[1].get());
    EXPECT_EQ(Tip(items[0])->wordTip->text, "金币不足");
    EXPECT_EQ(Tip(items[1])->wordTip->text, "钻石不足");
    for (const auto& item : items) {
        // Both items start at the same anchor with full alpha; showing the second does not shift
        // the first within the same frame.
        auto* rt = dynamic_cast<RectTransform*>(&item->transform());
        EXPECT_EQ(rt->anchoredPosition(), Anchor());
        EXPECT_EQ(rt->parent(), &tips->transform());
        EXPECT_EQ(Alpha(item), 1.f);
    }

    // Half a second is past the rise but inside the hold, so the tip stands at its full height and
    // has not begun to fade.
    w.RunFor(0.5f);
    for (const auto& item : items) {
        EXPECT_NEAR(Tip(item)->thisTF->anchoredPosition().y, Tip(item)->initPos.y + ShowWordTips::kRise, 1e-3f);
        EXPECT_EQ(Alpha(item), 1.f);
    }
    // Held for a second, then the fade: 0.05 a frame.
    w.RunFor(0.6f);
    EXPECT_LT(Alpha(items[0]), 1.f);
    EXPECT_GT(Alpha(items[0]), 0.f);
    EXPECT_EQ(tips->specialAniList.size(), 2u);

    ASSERT_TRUE(w.RunUntil([&] { return tips->specialAniList.empty(); }, 120));
    for (const auto& item : items)
        EXPECT_FALSE(item->activeSelf());
    // The list empties first; the layer's own active state is checked one frame later.
    w.Step();
    EXPECT_FALSE(tips->gameObject().activeSelf());

    // A returned copy serves the next toast; nothing new is made.
    tips->ShowWordTips("再来一次");
    EXPECT_EQ(WordTipTarget().spawnObjs.size(), copies);
    const auto& pooled = WordTipTarget().spawnObjs;
    EXPECT_NE(std::find(pooled.begin(), pooled.end(), tips->specialAniList[0]), pooled.end());
}

TEST_F(ToastTest, ATipLastsItsRiseHoldTwentyFadeFramesAndItsTail) {
    tips->ShowWordTips("提示");
    Ref<GameObject> item = tips->specialAniList[0];
    int frames = 0;
    ASSERT_TRUE(w.RunUntil(
        [&] {
            // Counts checks of the condition, not seconds; the total is turned into time with the
            // world's step below.
            ++frames;
            return !item->activeSelf();
        },
        300));
    const float seconds = static_cast<float>(frames) * w.step();
    // The fade takes 1 / 0.05 = 20 frames, so its length depends on the step while the hold and
    // the tail are fixed times. The result may be off by up to three steps either way.
    EXPECT_NEAR(seconds, ShowWordTips::kHoldTime + 20 * w.step() + ShowWordTips::kTailTime, 3 * w.step());
}

TEST_F(ToastTest, HideAllDuringAFadeTakesEverythingAwayAndTheNextToastStartsAfresh) {
    tips->ShowWordTips("一");
    tips->ShowWordTips("二");
    Ref<GameObject> first = tips->specialAniList[0];
    // Past the one-second hold but short of the end of the fade, so HideAll meets a half-faded
    // tip. The assertion after it makes sure the test really is in that state.
    w.RunFor(1.15f);
    ASSERT_LT(Alpha(first), 1.f);
    tips->HideAll();
    EXPECT_TRUE(tips->specialAniList.empty());
    EXPECT_FALSE(tips->gameObject().activeSelf());
    EXPECT_FALSE(first->activeSelf());
    // Runs on past the time the interrupted fade would have needed, to show that nothing left over
    // from it brings the layer back.
    w.RunFor(1.f);
    EXPECT_FALSE(tips->gameObject().activeSelf());

    tips->ShowWordTips("三");
    ASSERT_EQ(tips->specialAniList.size(), 1u);
    Ref<GameObject> next = tips->specialAniList[0];
    // A pooled copy may have been left half transparent and raised by the earlier run, so alpha,
    // position and active state must all be set anew on showing.
    EXPECT_EQ(Alpha(next), 1.f);
    EXPECT_EQ(Tip(next)->thisTF->anchoredPosition3D(), Tip(next)->initPos);
    EXPECT_TRUE(Tip(next)->thisTF->gameObject().activeSelf());
}

TEST_F(ToastTest, AToastShownWhileTheGameIsPausedStillFadesAndGoes) {
    Time::SetTimeScale(0.f);
    tips->ShowWordTips("暂停中");
    // An EXPECT rather than an ASSERT, so that a failure still reaches the last line, which
    // restores the global time scale. Frames go on being stepped while the scale is zero, so the
    // tip has to run on unscaled time.
    EXPECT_TRUE(w.RunUntil([&] { return tips->specialAniList.empty(); }, 200));
    w.Step();
    EXPECT_FALSE(tips->gameObject().activeSelf());
    Time::SetTimeScale(1.f);
}

TEST_F(ToastTest, AnItemTakenAwayBySomeoneElseLeavesTheListNextFrame) {
    tips->ShowWordTips("被拿走");
    Ref<GameObject> item = tips->specialAniList[0];
    // Switched off directly, without telling the layer, which must notice the inactive item by
    // itself and drop it within one frame.
    item->SetActive(false);
    w.Step();
    EXPECT_TRUE(tips->specialAniList.empty());
    EXPECT_FALSE(tips->gameObject().activeSelf());
}

TEST_F(ToastTest, TheCelebrationsPlayTheirSoundAndGoBackWhenTheirAnimationEnds) {
    struct Case {
        const char* what;
        std::function<void()> show;
        const char* templateName; // what the shown item is a copy of
    };
    const std::vector<Case> cases = {
        {"level-up", [this] { tips->ShowRoleUpLvAni(); }, "ShowRoleUpLvAni"},
        {"flower exchange", [this] { tips->ShowFlowerChangePropAni(); }, "FlowerChangePropAni"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder's count keeps growing over both cases, so each is compared with the count
        // taken just before it.
        const int heard = AudioRecorder::Get()->Count("E_UpLV_Ani");
        c.show();
        ASSERT_EQ(tips->specialAniList.size(), 1u);
        Ref<GameObject> item = tips->specialAniList[0];
        EXPECT_EQ(UiPanelEvents::PanelName(*item), c.templateName);
        EXPECT_EQ(AudioRecorder::Get()->Count("E_UpLV_Ani"), heard + 1);
        w.RunFor(1.f);
        EXPECT_TRUE(item->activeSelf());
        // Still active after one second, gone within the next 60 frames. The list is then checked
        // without another step, so the item must leave it no later than the frame in which it goes
        // inactive.
        ASSERT_TRUE(w.RunUntil([&] { return !item->activeSelf(); }, 60));
        EXPECT_TRUE(tips->specialAniList.empty());
        w.Step();
        EXPECT_FALSE(tips->gameObject().activeSelf());
    }
}

TEST_F(ToastTest, WithoutAUiPoolNothingIsShown) {
    // SetUp insists on a pool, so it is taken away only here. The call must then neither list an
    // item nor switch the layer on.
    data->uiPool = nullptr;
    tips->ShowWordTips("无");
    EXPECT_TRUE(tips->specialAniList.empty());
    EXPECT_FALSE(tips->gameObject().activeSelf());
}
