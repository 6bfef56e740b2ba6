/*
 * Drives the advertising control through interstitials, native ad areas, game promotions and the
 * shipped template. Most requests are observed from outside: through log lines, the simulated
 * device's recorded calls, the audio recorder or the faked HTTP answers. Promotion answers arrive
 * through a callback that writes into a local record, so each test steps the world until the
 * answer is in and then a little further to catch a second one. Native ad requests are visible in
 * the log only while the settings' showLog is on, which the tests switch themselves.
 */
#include "tests/game/services/ADControlFixture.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/core/Time.h"
#include "engine/device/HttpClient.h"
#include "game/core/SoundEffectMgr.h"
#include "game/services/AniShowADEvent.h"
#include "game/services/AniSoundEvent.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

using namespace eng;

namespace {

// The first bytes of a PNG file: signature and header chunk with its size.
std::vector<std::uint8_t> Png(std::uint32_t width, std::uint32_t height) {
    // The four bytes before the chunk name hold its length, 13: two 4-byte sizes plus the five
    // bytes appended at the end. No pixel data follows, so a test can rely on the size alone.
    std::vector<std::uint8_t> b{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores numbers with the highest byte first, so a width of 64 becomes 0, 0, 0, 64.
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back(static_cast<std::uint8_t>(v >> shift));
    b.insert(b.end(), {8, 6, 0, 0, 0});
    return b;
}

class ADControlAdsTest : public ADControlTest {
protected:
    // Runs the control's first frame, where the daily clearing happens, before a test begins.
    ADControlAdsTest() { w.Step(); }

    // A native ad area whose marks sit at these world points (screen points without a UI camera).
    Transform* Area(const std::string& name, std::vector<Vector3> marks) {
        GameObject* area = w.Create(name);
        // The marks become children in the order given, and that order decides which one is the
        // first and which the second end of the area.
        for (size_t i = 0; i < marks.size(); ++i)
            w.Create("mark" + std::to_string(i), &area->transform())->transform().SetPosition(marks[i]);
        return &area->transform();
    }
    // Counts log lines, not calls: a request made while showLog is off does not appear here.
    int NativeRequests() { return w.log().Count("打开广告"); }

    // What a promotion callback received. The call count starts at 0 so that a missing and a
    // repeated answer both show.
    struct Promotion {
        int calls = 0;
        std::optional<int> id; // none: no record
        std::shared_ptr<Texture2D> icon;
    };
    // The callback holds a reference to p, so p must outlive each call that can still arrive.
    ADControl::PromotionShow Recorder(Promotion& p) {
        return [&p](const GameShowData* data, std::shared_ptr<Texture2D> icon) {
            ++p.calls;
            // The id is copied out at once, so nothing here depends on how long the record behind
            // the pointer lives.
            p.id = data ? std::optional<int>(data->id) : std::nullopt;
            p.icon = std::move(icon);
        };
    }
    static GameShowData Game(int id, std::string icon) {
        GameShowData g;
        g.id = id;
        g.icon = std::move(icon);
        return g;
    }
};

} // namespace

TEST_F(ADControlAdsTest, InterstitialIsLoggedAndReachesTheSdk) {
    // Without a simulated device the request ends in the log. After UseDevice the same call must
    // arrive at the Java side with the placement as its first argument.
    ad->ShowAD(2);
    EXPECT_EQ(w.log().Count(LogLevel::Debug, "AD Show 0:2"), 1);
    EXPECT_EQ(w.log().Count("ShowAdAndVideo >>> 2"), 1);

    ASSERT_NO_FATAL_FAILURE(UseDevice());
    ad->ShowAD(2);
    ASSERT_EQ(PeerCalls("ShowAd"), 1);
    EXPECT_EQ(peer->javaClass()->CallsTo("ShowAd")[0].args.at(0), JavaValue(2));
    // No result comes back to anyone, and nothing counts as a video.
    w.Step(10);
    EXPECT_TRUE(SiteEvents(2).empty());
    EXPECT_TRUE(Toasts().empty());
}

TEST_F(ADControlAdsTest, NativeAdsBelongToOneChannel) {
    EXPECT_FALSE(ADControl::BeShowVIVOAD());
    tarvic->channelId = "0002427";
    EXPECT_TRUE(ADControl::BeShowVIVOAD());
    // The neighbouring id shows that the whole channel text has to match, not just its beginning.
    tarvic->channelId = "0002428";
    EXPECT_FALSE(ADControl::BeShowVIVOAD());
}

TEST_F(ADControlAdsTest, NativeAdAreaIsMeasuredFromItsTwoMarks) {
    initSet->showLog = true;
    std::vector<bool> answers;
    // The height comes from the untruncated ends, 50.5 - 20.6, and the third mark is ignored.
    ad->ShowNative(40, Area("area", {{10.7f, 20.6f, 0.f}, {10.7f, 50.5f, 0.f}, {0.f, 0.f, 0.f}}),
                   [&](bool r) { answers.push_back(r); });
    // 29.9 truncated once: the truncated ends would give 30.
    EXPECT_EQ(w.log().Count(LogLevel::Debug, "打开广告  x:10  y:20  height:29"), 1) << w.log().Dump();
    EXPECT_EQ(answers, std::vector<bool>{false}) << "this build's SDK shows no native ads";
    // Truncation goes toward zero, so -3.5 gives -3 and -7.9 gives -7, not -8. The height is 2.2 +
    // 7.9 = 10.1, cut to 10.
    ad->ShowNative(40, Area("low", {{-3.5f, -7.9f, 0.f}, {-3.5f, 2.2f, 0.f}}), nullptr);
    EXPECT_EQ(w.log().Count("打开广告  x:-3  y:-7  height:10"), 1);

    initSet->showLog = false;
    ad->ShowNative(40, Area("quiet", {{1.f, 1.f, 0.f}, {1.f, 9.f, 0.f}}), nullptr);
    // Still the two earlier requests, because the third was made with logging off.
    EXPECT_EQ(NativeRequests(), 2);

    answers.clear();
    // One mark is not enough to measure a height. The callback must still be answered with false,
    // and a missing area with a missing callback must end in the same logged error.
    ad->ShowNative(40, Area("bare", {{1.f, 1.f, 0.f}}), [&](bool r) { answers.push_back(r); });
    ad->ShowNative(40, nullptr, nullptr);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(w.log().Count(LogLevel::Error, "needs two children"), 2);
    ad->HideNative();
}

TEST_F(ADControlAdsTest, AnimationEventsShowTheNativeAdOnlyOverAShownAreaOnItsChannel) {
    initSet->showLog = true;
    Transform* area = Area("area", {{1.f, 2.f, 0.f}, {1.f, 12.f, 0.f}});
    auto* shows = w.Create("anim")->AddComponent<AniShowADEvent>();
    auto* sounds = w.Create("animSound")->AddComponent<AniSoundEvent>();
    shows->adContent = area;
    sounds->adContent = area;
    struct Case {
        const char* name;
        const char* channel;
        bool areaShown;
        int requests;
    };
    // Both conditions have to hold, so each of the first two cases breaks one. The expected 2 is
    // one request from each of the two components.
    for (const Case& c : {Case{"other channel", "0001582", true, 0}, Case{"area hidden", "0002427", false, 0},
                          Case{"native channel", "0002427", true, 2}}) {
        SCOPED_TRACE(c.name);
        w.log().Clear();
        tarvic->channelId = c.channel;
        area->gameObject().SetActive(c.areaShown);
        // As animations call them: by name.
        EXPECT_TRUE(shows->CallMethod("ShowADNative"));
        // The clip path is passed along because the event is called with a text argument here,
        // while the other component takes none.
        EXPECT_TRUE(sounds->CallMethod("ShowADNative", std::string("Audio/SoundEffect/E_Btn_Back")));
        EXPECT_TRUE(shows->CallMethod("HideAdNative"));
        EXPECT_TRUE(sounds->CallMethod("HideAdNative", std::string()));
        EXPECT_EQ(NativeRequests(), c.requests);
        if (c.requests) {
            EXPECT_EQ(w.log().Count("x:1  y:2  height:10"), 2);
        }
    }
    // An area that is gone does nothing.
    Object::DestroyImmediate(&area->gameObject());
    // The channel is still the native one from the last case, so the missing area is the only
    // thing that can hold the request back.
    w.log().Clear();
    shows->ShowADNative();
    EXPECT_EQ(NativeRequests(), 0);
}

TEST_F(ADControlAdsTest, SoundEventPlaysItsClipAsAnEffect) {
    w.Instantiate("Managers/SoundEffectMgr");
    w.Step();
    // An ASSERT, because the sound event below needs the manager to play anything.
    ASSERT_NE(SoundEffectMgr::self, nullptr);
    auto* sounds = w.Create("animSound")->AddComponent<AniSoundEvent>();
    EXPECT_TRUE(sounds->CallMethod("EventPoint", std::string("Audio/SoundEffect/E_Btn_Back")));
    EXPECT_EQ(AudioRecorder::Get()->Count("E_Btn_Back"), 1);
    // Taken after the first effect, so the comparison covers just the call with the empty path.
    const int heard = AudioRecorder::Get()->Count("");
    sounds->EventPoint("");
    EXPECT_EQ(AudioRecorder::Get()->Count(""), heard) << "no clip, no sound";
}

TEST_F(ADControlAdsTest, EmptyPromotionAnswersOnceWithNothing) {
    Promotion p;
    ad->GetGamePromotionData(7, Recorder(p));
    w.Step(3);
    EXPECT_EQ(p.calls, 1);
    EXPECT_FALSE(p.id);
    EXPECT_FALSE(p.icon);
    std::vector<GameShowData> none;
    // A list that exists but is empty must be answered like no list at all: one call, no record,
    // no icon.
    ad->OnGamePromotionData(7, Recorder(p), &none);
    w.Step(3);
    EXPECT_EQ(p.calls, 2);
    // Addresses inside the application package may be requested by other parts of the game, so
    // those are let through.
    for (const std::string& url : HttpClient::requestedUrls())
        EXPECT_TRUE(url.starts_with("jar:file://")) << "no icon download: " << url;
    EXPECT_FALSE(w.log().Contains("下载icon地址"));
}

TEST_F(ADControlAdsTest, PromotionHandsOnTheFirstGameWithItsIcon) {
    HttpClient::SetFakeResponse("http://cdn/icons/a.png", Png(64, 32));
    HttpClient::SetFakeFailure("http://cdn/icons/gone.png", "404 Not Found");
    struct Case {
        const char* name;
        const char* url;
        bool paused;
        bool picture;
    };
    // A failed download still hands over the game, with no picture. The paused case runs at time
    // scale 0, so waiting for the icon must not depend on scaled time.
    for (const Case& c : {Case{"downloaded", "http://cdn/icons/a.png", false, true},
                          Case{"failed download", "http://cdn/icons/gone.png", false, false},
                          Case{"game paused", "http://cdn/icons/a.png", true, true}}) {
        SCOPED_TRACE(c.name);
        w.log().Clear();
        Time::SetTimeScale(c.paused ? 0.f : 1.f);
        Promotion p;
        // The second game is there to prove it is left alone: its icon address must never be
        // requested, which the last check confirms.
        const std::vector<GameShowData> list{Game(11, c.url), Game(12, "http://cdn/icons/other.png")};
        ad->OnGamePromotionData(5, Recorder(p), &list);
        EXPECT_EQ(p.calls, 0) << "the icon is downloaded first";
        ASSERT_TRUE(w.RunUntil([&] { return p.calls > 0; }, 10));
        // The extra frames would expose a second answer while p is still alive.
        w.Step(3);
        EXPECT_EQ(p.calls, 1);
        EXPECT_EQ(p.id, 11);
        EXPECT_EQ(w.log().Count(std::string("下载icon地址") + c.url), 1);
        EXPECT_EQ(w.log().Contains("下载icon成功，展示icon"), c.picture);
        // Stops here on a mismatch, since the checks below dereference the icon.
        ASSERT_EQ(static_cast<bool>(p.icon), c.picture);
        if (c.picture) {
            EXPECT_EQ(p.icon->width, 64);
            EXPECT_EQ(p.icon->height, 32);
            // The texture takes its name from the last part of the address.
            EXPECT_EQ(p.icon->name, "a.png");
        }
    }
    // The last case leaves the time scale at 0, so it is set back.
    Time::SetTimeScale(1.f);
    const std::vector<std::string> asked = HttpClient::requestedUrls();
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "http://cdn/icons/other.png"), 0);
}

TEST_F(ADControlAdsTest, PromotionClickGoesToTheRecordsAction) {
    GameShowData game = Game(3, "");
    std::vector<int> clicks;
    game.clickEvt = [&](int id) { clicks.push_back(id); };
    // The action receives the second argument, 9, and not the record's own id 3.
    ad->ClickGamePromotionAD(game, 9);
    EXPECT_EQ(clicks, std::vector<int>{9});
    ad->ClickGamePromotionAD(Game(4, ""), 1); // no action: nothing happens
}

TEST_F(ADControlAdsTest, BootTemplateConfiguresEveryRewardKind) {
    GameObject* go = w.Instantiate("Managers/ADControl");
    ASSERT_NE(go, nullptr) << w.log().Dump();
    auto* boot = go->GetComponent<ADControl>();
    ASSERT_NE(boot, nullptr);
    // The instantiated control takes over as the shared instance, although the fixture has already
    // made one.
    EXPECT_EQ(ADControl::instance, boot);
    for (int kind = 0; kind <= 22; ++kind) {
        SCOPED_TRACE(WatchVideoTypeName(static_cast<WatchVideoType>(kind)));
        const ADControl::WatchVideoConfig* config = boot->GetWatchVideoConfig(static_cast<WatchVideoType>(kind));
        ASSERT_NE(config, nullptr);
        // Only 0 is ruled out, as it would leave a kind that can never be shown. Negative values
        // pass, and a kind may have no reward items.
        EXPECT_NE(config->MaxShowTimes, 0);
        for (const GameItemData& item : config->rewardItemDatas)
            EXPECT_GT(item.itemNum, 0);
    }
    EXPECT_EQ(boot->GetWatchVideoReward(WatchVideoType::选择界面免费钻石),
              (std::vector<GameItemData>{{LogmentItemEnum::Item_Diamond, 20}}));
    EXPECT_FALSE(boot->watchVideoGetRoles.empty());
    EXPECT_FALSE(boot->watchVideoByLevelResults.empty());
    EXPECT_FALSE(boot->beTestADSite);
    EXPECT_EQ(boot->AdSiteInfo.size(), 23u);
}
