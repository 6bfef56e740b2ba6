/*
 * Tests the store in which DataHelper keeps settings and play counts as a JSON object of texts,
 * and the milestone events worked out from those counts. Several tests write or read the file
 * directly and compare it with the map in memory, which shows whether a change was really saved or
 * loaded. load() depends on the file and on the stored last day, so a test puts both in place
 * before calling it.
 */
#include "tests/game/sdk/AdsTestFixture.h"

#include "engine/device/Application.h"
#include "engine/store/PlayerPrefs.h"
#include "game/sdk/AdHelper.h"
#include "game/sdk/DataHelper.h"
#include "game/sdk/LAdsAPI.h"
#include "game/sdk/PushDataManager.h"
#include "game/sdk/VideoEvents.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace LAdModule;
using eng::PlayerPrefs;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty text. Binary mode keeps the bytes unchanged for
// the comparison with the corrupt samples.
std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream closes at the end of the statement, so the next read sees the whole text.
// It creates no folders; callers do that first.
void WriteAll(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}

class AdsStateFileTest : public AdsTest {
protected:
    fs::path ActivityFile() const { return w.dataDir() / "data" / "app_configs" / DataHelper::kFileName; }
};

TEST_F(AdsStateFileTest, CountsLiveInTheActivityFolderAndSurviveARestart) {
    const json cfg = Config({Pool(1, {Entry("pa", "v1", 1, 5, 10)}, 1, 1)});
    StartWith(cfg);
    EXPECT_EQ(fs::path(DataHelper::ConfigPath()), ActivityFile());
    ASSERT_TRUE(StepUntil([] { return LAdsAPI::hasReadyAd(-2, AdType::Video); }));
    bool played = false;
    LAdsAPI::ShowAd(-2, [&](bool r) { played = r; });
    ASSERT_TRUE(StepUntil([&] { return played; }));

    // Parsing without exceptions turns a missing or broken file into a failed assertion.
    const json file = json::parse(ReadAll(ActivityFile()), nullptr, false);
    ASSERT_TRUE(file.is_object());
    // One play raises two counts for the day: one for placement -2, and one for unit v1 under its
    // pool and app id.
    EXPECT_EQ(file.value("position_-2_2026-03-14", ""), "1");
    EXPECT_EQ(file.value("2026-03-14_pushitem_Video_app-pa_v1", ""), "1");
    EXPECT_EQ(file.value("batchSize_1", ""), "1"); // numbers are kept as texts

    // Restart drops the state in memory while the device keeps its configuration, so the counts
    // checked next have to come from the file.
    Restart();
    Start();
    ASSERT_TRUE(StepUntil([] { return PushDataManager::HasData(); }));
    EXPECT_EQ(AdHelper::GetAdPlayedTimesToDayAtPosition(-2), 1);
    EXPECT_EQ(AdHelper::GetPushItemAlreadyPlayTimesToday(*PushDataManager::findAdDetail(AdType::Video, "pa", "v1")), 1);
}

TEST_F(AdsStateFileTest, OffThePhoneTheFileIsInTheDataFolder) {
    UseEditor();
    EXPECT_EQ(fs::path(DataHelper::ConfigPath()), w.dataDir() / "data" / DataHelper::kFileName);
    EXPECT_TRUE(fs::exists(DataHelper::ConfigPath()));
    EXPECT_FALSE(w.log().Contains("no activity folder"));
}

TEST_F(AdsStateFileTest, OnAPhoneWithoutActivityTheDataFolderServesWithAWarning) {
    // Only the platform is set and no device is registered, so there is no activity to ask for a
    // folder.
    eng::Application::SetPlatform(eng::RuntimePlatform::Android);
    EXPECT_EQ(fs::path(DataHelper::ConfigPath()), w.dataDir() / "data" / DataHelper::kFileName);
    EXPECT_EQ(w.log().Count(eng::LogLevel::Warning, "no activity folder"), 1);
}

TEST_F(AdsStateFileTest, NewDayDropsOnlyTheLastDaysCounts) {
    struct Case {
        const char* lastDay;
        bool dropped;
    };
    UseDevice("");
    for (const Case& c : {Case{"2026-03-13", true}, Case{"2026-03-14", false}, Case{"", false}}) {
        SCOPED_TRACE(c.lastDay);
        Restart();
        w.log().Clear();
        fs::create_directories(ActivityFile().parent_path());
        WriteAll(ActivityFile(), json{{"position_-1_2026-03-13", "2"},
                                      {"2026-03-13_pushitem_Video_app-pa_v1", "3"},
                                      {"position_-1_2026-03-12", "4"},
                                      {"resetDelay", "7"}}
                                     .dump());
        // The day on record decides what load() drops: keys naming that day go if it is no longer
        // the current one. With yesterday on record its two keys go, while the key of the day
        // before that stays.
        PlayerPrefs::SetString(DataHelper::kLastDayKey, c.lastDay);
        DataHelper::load();
        const auto& map = DataHelper::getMap();
        EXPECT_EQ(map.count("position_-1_2026-03-13"), c.dropped ? 0u : 1u);
        EXPECT_EQ(map.count("2026-03-13_pushitem_Video_app-pa_v1"), c.dropped ? 0u : 1u);
        EXPECT_EQ(DataHelper::GetInt("position_-1_2026-03-12", 0), 4); // older days stay
        EXPECT_EQ(DataHelper::GetInt("resetDelay", 5), 7);
        EXPECT_EQ(w.log().Count("skip: "), c.dropped ? 2 : 0);
        EXPECT_EQ(PlayerPrefs::GetString(DataHelper::kLastDayKey), "2026-03-14");
    }
}

TEST_F(AdsStateFileTest, CorruptFileIsSetAsideAndTheDefaultsServe) {
    // A text cut off in the middle, valid JSON of the wrong kind, and stray bytes.
    for (const char* bad : {"{\"resetDelay\": ", "[1, 2]", "\x01\x02 garbage"}) {
        SCOPED_TRACE(bad);
        UseDevice("");
        Restart();
        w.log().Clear();
        fs::create_directories(ActivityFile().parent_path());
        // An emptied folder makes the set-aside copy come out as number 1 in each round.
        for (auto& e : fs::directory_iterator(ActivityFile().parent_path()))
            fs::remove(e.path());
        WriteAll(ActivityFile(), bad);
        DataHelper::load();
        EXPECT_EQ(w.log().Count(eng::LogLevel::Error, "is not a JSON object"), 1);
        fs::path aside = ActivityFile();
        aside += ".corrupt-1";
        EXPECT_EQ(ReadAll(aside), bad); // nothing of it is lost
        EXPECT_TRUE(DataHelper::getMap().empty());
        EXPECT_EQ(DataHelper::GetInt("batchSize_1", 3), 3);
        DataHelper::SetInt("resetDelay", 9);
        EXPECT_EQ(json::parse(ReadAll(ActivityFile())), (json{{"resetDelay", "9"}}));
    }
}

TEST_F(AdsStateFileTest, StoredTextThatIsNotANumberReadsAsZero) {
    UseEditor();
    DataHelper::getMap()["batchSize_1"] = "abc";
    // The default of 3 serves for a missing key; a text that is present but not a number gives 0.
    EXPECT_EQ(DataHelper::GetInt("batchSize_1", 3), 0);
    EXPECT_EQ(DataHelper::GetInt("batchSize_2", 3), 3);
    DataHelper::getMap()["batchSize_3"] = " 7 ";
    EXPECT_EQ(DataHelper::GetInt("batchSize_3", 3), 7);
}

TEST_F(AdsStateFileTest, PauseAndResumeSaveTheFile) {
    UseEditor();
    Start();
    DataHelper::getMap()["resetDelay"] = "11"; // changed without a save
    eng::Application::Pause(true);
    EXPECT_EQ(json::parse(ReadAll(DataHelper::ConfigPath())).value("resetDelay", ""), "11");
    // A new value proves that the resume saves too, as the file written by the pause still holds
    // 11.
    DataHelper::getMap()["resetDelay"] = "12";
    eng::Application::Pause(false);
    EXPECT_EQ(json::parse(ReadAll(DataHelper::ConfigPath())).value("resetDelay", ""), "12");
}

TEST_F(AdsStateFileTest, SuccessfulPlaysSendTheirMilestones) {
    struct Case {
        AdType type;
        int videos, screens;
        std::vector<std::string> events;
    };
    // The counts are those before the call, which adds the play itself. Five videos become 6 and
    // send the events for 3 and 6; 4 videos and 4 interstitials become 9 ads in total and send
    // AdCount_3 and AdCount_9. VideoCount events need a video, and a banner sends nothing.
    const Case cases[] = {
        {AdType::Video, 5, 0, {"VideoCount_3", "VideoCount_6", "AdCount_3", "AdCount_6"}},
        {AdType::AD, 4, 4, {"AdCount_3", "AdCount_9"}},
        {AdType::Video, 14, 0, {"VideoCount_3", "VideoCount_15", "AdCount_3", "AdCount_15"}},
        {AdType::Banner, 5, 0, {}},
    };
    UseDevice("");
    PlayerPrefs::SetString(LAdsAPI::kFirstEnterKey, "2026-01-01"); // not the first day: no "VideoLike"
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        peer->javaClass()->ClearCalls();
        DataHelper::SetInt("VideoSuccessCount", c.videos);
        DataHelper::SetInt("ScreenSuccessCount", c.screens);
        VideoEvents::sendEventLogs("pa", c.type);
        EXPECT_EQ(FirebaseEvents(), c.events);
    }
}

TEST_F(AdsStateFileTest, ThirdVideoOfTheFirstDaySendsVideoLikeOnce) {
    UseDevice("");
    PlayerPrefs::SetString(LAdsAPI::kFirstEnterKey, "2026-03-14");
    int likes = 0;
    for (int i = 0; i < 5; ++i) {
        // Cleared each round so that an event is not counted again. The third video is i = 2;
        // later ones leave the sum at 1 because the sent flag is stored.
        peer->javaClass()->ClearCalls();
        VideoEvents::sendEventLogs("pa", AdType::Video);
        for (auto& e : FirebaseEvents())
            likes += e == "VideoLike";
        EXPECT_EQ(likes, i >= 2 ? 1 : 0);
    }
    EXPECT_EQ(DataHelper::GetInt("__VideoLike__Send__", 0), 1);
}

} // namespace
