/*
 * Exercises the device layer against a TestWorld, with no real network or platform behind it.
 * Application settings are changed through static calls and read back, and a second world shows
 * that they belong to the running engine. Downloads and pings take their answers from fakes set up
 * beforehand. Those answers arrive during a later step, not inside the call, so each test makes
 * the request, checks that nothing has come yet, steps once and then checks the result.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/HttpClient.h"
#include "engine/device/Ping.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace eng;

namespace {

// Notes the application callbacks it receives.
class AppListener : public Behaviour {
public:
    // Keeps callbacks in order of arrival, so a repeated or missing one shows up in a plain
    // comparison.
    std::vector<std::string> got;
    void OnApplicationPause(bool paused) override { got.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { got.push_back("quit"); }
};

// Points the engine at the test data folder, where the path test finds its sample file.
TestWorldOptions FixtureAssets() {
    TestWorldOptions o;
    o.assetsDir = TANKGAME_TEST_DATA_DIR "/assets";
    return o;
}

// Bodies for the fake downloads. The image check accepts both of these and turns down the plain
// text "hello".
const std::vector<std::uint8_t> kPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13};
const std::vector<std::uint8_t> kJpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16};

} // namespace

TEST(ApplicationTest, PlatformSwitchDecidesEditorAndMobile) {
    TestWorld w;
    EXPECT_EQ(Application::platform(), RuntimePlatform::Editor);
    struct Case {
        RuntimePlatform platform;
        bool editor, mobile;
    };
    // The Linux player is neither editor nor mobile, so the two flags are not opposites of each
    // other.
    for (const Case& c : {Case{RuntimePlatform::Android, false, true}, Case{RuntimePlatform::LinuxPlayer, false, false},
                          Case{RuntimePlatform::Editor, true, false}}) {
        Application::SetPlatform(c.platform);
        EXPECT_EQ(Application::platform(), c.platform);
        EXPECT_EQ(Application::isEditor(), c.editor);
        EXPECT_EQ(Application::isMobilePlatform(), c.mobile);
    }
}

TEST(ApplicationTest, PathsPointAtTheEnginesFolders) {
    TestWorld w(FixtureAssets());
    const std::filesystem::path data = Application::persistentDataPath();
    EXPECT_EQ(data, w.engine().config().dataDir);
    EXPECT_EQ(data.parent_path(), w.dataDir()); // inside the test's own temporary folder
    EXPECT_EQ(std::filesystem::path(Application::dataPath()), std::filesystem::path(TANKGAME_TEST_DATA_DIR "/assets"));

    std::ifstream sample(std::filesystem::path(Application::streamingAssetsPath()) / "sample.json");
    ASSERT_TRUE(sample) << Application::streamingAssetsPath();
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(sample)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"fixture\": \"device\""), std::string::npos);
}

TEST(ApplicationTest, SettingsBelongToTheRunningEngine) {
    {
        // Each value set here differs from the default checked in the second world, so anything
        // carried over would fail a check below. The inner scope ends this engine before the next
        // one starts.
        TestWorld w;
        Application::SetPlatform(RuntimePlatform::Android);
        Application::SetIdentifier("com.test.game");
        Application::SetVersion("3.4");
        Application::SetTargetFrameRate(30);
        Application::SetRunInBackground(true);
        Application::SetInternetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
        Application::OpenURL("market://details?id=com.test.game");
        Application::Quit();
        EXPECT_EQ(Application::identifier(), "com.test.game");
        EXPECT_EQ(Application::version(), "3.4");
        EXPECT_EQ(Application::targetFrameRate(), 30);
        EXPECT_TRUE(Application::runInBackground());
        EXPECT_EQ(Application::openedURLs(), std::vector<std::string>{"market://details?id=com.test.game"});
    }
    TestWorld next;
    EXPECT_EQ(Application::platform(), RuntimePlatform::Editor);
    EXPECT_EQ(Application::identifier(), "com.example.app");
    EXPECT_EQ(Application::version(), "1.0");
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::runInBackground());
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(Application::openedURLs().empty());
}

TEST(ApplicationTest, PauseResumeAndQuitReachActiveBehaviours) {
    TestWorld w;
    auto* a = w.Create("a")->AddComponent<AppListener>();
    GameObject* off = w.Create("off");
    auto* b = off->AddComponent<AppListener>();
    // Switched off before the callbacks are sent, so b must end with an empty list.
    off->SetActive(false);
    w.Step();

    Application::Pause(true);
    Application::Pause(true); // already paused: nothing new to say
    EXPECT_TRUE(Application::isPaused());
    Application::Resume();
    EXPECT_FALSE(Application::isPaused());
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    // Asking again adds no second "quit" to the list.
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());

    EXPECT_EQ(a->got, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(b->got.empty());
}

TEST(HttpClientTest, ImageDownloadsAnswerFromTheFakeOrFail) {
    TestWorld w;
    HttpClient::SetFakeResponse("http://img/ok.png", kPng);
    HttpClient::SetFakeResponse("http://img/ok.jpg", kJpeg);
    HttpClient::SetFakeResponse("http://img/text", "hello");
    HttpClient::SetFakeFailure("http://img/gone", "404 Not Found");

    struct Case {
        const char* what;
        NetworkReachability net;
        const char* url;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {"png over wifi", NetworkReachability::ReachableViaLocalAreaNetwork, "http://img/ok.png", true, ""},
        {"jpeg over carrier", NetworkReachability::ReachableViaCarrierDataNetwork, "http://img/ok.jpg", true, ""},
        {"offline", NetworkReachability::NotReachable, "http://img/ok.png", false, "no network"},
        {"unknown address", NetworkReachability::ReachableViaLocalAreaNetwork, "http://img/none", false,
         "no fake response"},
        {"server error", NetworkReachability::ReachableViaLocalAreaNetwork, "http://img/gone", false, "404 Not Found"},
        {"not an image", NetworkReachability::ReachableViaLocalAreaNetwork, "http://img/text", false,
         "not a PNG or JPEG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set on every pass, so the offline row does not affect the rows after it.
        Application::SetInternetReachability(c.net);
        std::optional<HttpResponse> got;
        // The callback writes to a local of this pass, which must stay alive until the step below
        // delivers the answer.
        HttpClient::DownloadImage(c.url, [&](const HttpResponse& r) { got = r; });
        EXPECT_FALSE(got) << "answered before a frame passed";
        w.Step();
        ASSERT_TRUE(got);
        EXPECT_EQ(got->ok, c.ok);
        EXPECT_EQ(got->url, c.url);
        // Compared as a part of the message, so the error may carry more words than the table
        // gives.
        EXPECT_NE(got->error.find(c.error), std::string::npos) << got->error;
        // A failed download hands over no bytes, even in the "not an image" row, where the fake
        // did have a body.
        EXPECT_EQ(got->bytes.empty(), !c.ok);
    }
    EXPECT_TRUE(w.log().Contains("http://img/none failed: no fake response"));

    // States the network this request needs, so it does not depend on which row came last in the
    // table.
    Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    std::optional<HttpResponse> text;
    // Plain Get makes no image check, so the address that failed as a download succeeds here with
    // the same body.
    HttpClient::Get("http://img/text", [&](const HttpResponse& r) { text = r; });
    w.Step();
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->ok);
    EXPECT_EQ(text->text(), "hello");
    // Requests made offline never reached the network.
    EXPECT_EQ(HttpClient::requestedUrls().size(), 6u);
}

TEST(HttpClientTest, PingAnswersNextFrameAndFailsOffline) {
    TestWorld w;
    Ping::SetFakeTime("10.0.0.1", 42);

    Ping ok("10.0.0.1");
    Ping unknown("10.9.9.9");
    // The time reads -1 both while waiting and after a failure, so isDone is needed to tell the
    // two apart.
    EXPECT_FALSE(ok.isDone());
    EXPECT_EQ(ok.time(), -1);
    // The network goes away after the first two pings began and before the step. The first still
    // answers 42, while one begun now for the same address fails, so reachability counts at the
    // start of a ping.
    Application::SetInternetReachability(NetworkReachability::NotReachable);
    Ping offline("10.0.0.1");
    w.Step();

    EXPECT_TRUE(ok.isDone());
    EXPECT_EQ(ok.time(), 42);
    EXPECT_EQ(ok.ip(), "10.0.0.1");
    EXPECT_TRUE(unknown.isDone());
    EXPECT_EQ(unknown.time(), -1);
    EXPECT_TRUE(offline.isDone());
    EXPECT_EQ(offline.time(), -1);
    EXPECT_TRUE(w.log().Contains("Ping 10.9.9.9 failed"));
}
