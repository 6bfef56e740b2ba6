/*
 * Runs StepLoggerManager on a temporary assets folder and checks where its ids come from: packaged
 * text files, stored preferences or the simulated Android device. Files, preferences and platform
 * are set up first, because the component begins its read as soon as it is added and ends it some
 * frames later. HttpClient records the requested URLs and the Java peers their calls, so a skipped
 * read or query shows as an empty record. Other tests cover the lock held during the read and the
 * flags for steps already sent.
 */
#include "engine/device/Application.h"
#include "engine/device/HttpClient.h"
#include "engine/device/JavaPeerRegistry.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/peers/PackageManagerPeer.h"
#include "engine/device/peers/SimulatedDevice.h"
#include "engine/store/PlayerPrefs.h"
#include "game/services/StepLoggerManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <map>

using eng::Application;
using eng::HttpClient;
using eng::LogLevel;
using eng::PlayerPrefs;

namespace {

// A function builds the options because the fixture needs them in a member initializer.
TestWorldOptions OnFolder(const TempDir& dir) {
    TestWorldOptions o;
    o.assetsDir = dir.path();
    return o;
}

// A world whose application package holds only what the test writes into it.
class StepLoggerTest : public ::testing::Test {
protected:
    // The entry may name a subfolder, so the parent folders are made first. Binary mode keeps
    // "\r\n" and a lone "\r" as written on any platform, and the temporary stream closes at the
    // end of the statement, so the file is complete before a logger reads it.
    void Package(const std::string& entry, const std::string& text) {
        const auto file = dir.path() / "package" / "assets" / entry;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Stores all values as text, the version too, which lets a test put "abc" where a number is
    // expected.
    void Prefs(const std::map<std::string, std::string>& values) {
        for (const auto& [k, v] : values)
            PlayerPrefs::SetString(k, v);
    }
    // Returns while the read is still under way; a test that needs the results uses MakeAndRead.
    StepLoggerManager* Make() { return w.Create("StepLoggerManager")->AddComponent<StepLoggerManager>(); }
    // Makes a logger and lets its configuration read end.
    StepLoggerManager* MakeAndRead() {
        StepLoggerManager* s = Make();
        // The limit turns a read that never ends into a failure and not a hang. EXPECT is used
        // because ASSERT can only leave a function that returns void.
        EXPECT_TRUE(w.RunUntil([s] { return !s->reading(); }, 30));
        return s;
    }
    // Tests compare whole URLs in request order, so this must match the logger's address character
    // for character.
    std::string Url(const std::string& entry) const {
        return "jar:file://" + dir.path().string() + "!/assets/" + entry;
    }
    // The device is registered before its settings are applied, because Current() needs a peer to
    // return. Call this before making the logger, whose query belongs to its start.
    void UseAndroid(eng::PackageManagerPeer::Settings settings) {
        Application::SetPlatform(eng::RuntimePlatform::Android);
        eng::RegisterSimulatedDevice();
        eng::PackageManagerPeer::Current()->SetSettings(std::move(settings));
    }
    // Adds the calls that lead to the version and to the phone service. With no activity
    // registered the result is 0, the same as for an activity that was not asked.
    int AndroidQueries() const {
        auto activity = eng::JavaPeerRegistry::Find(eng::PackageManagerPeer::kActivityClass);
        return activity ? activity->CallCount("getPackageManager") + activity->CallCount("getSystemService") : 0;
    }
    // The attempt runs on another thread, since on this one a second logger does not wait for the
    // first and a try would prove nothing. get() waits for the outcome, and a lock that was won is
    // released at once, so the probe leaves nothing held.
    static bool LockedElsewhere() {
        return !std::async(std::launch::async, [] {
                    const bool got = StepLoggerManager::lockObj().try_lock();
                    if (got) StepLoggerManager::lockObj().unlock();
                    return got;
                }).get();
    }

    // The folder is declared before the world: members are built in this order and destroyed in
    // reverse, so the folder exists when the world opens it and outlives it.
    TempDir dir;
    TestWorld w{OnFolder(dir)};
};

} // namespace

TEST_F(StepLoggerTest, TheChannelFileGivesAppAndChannel) {
    // A value ends at a second "=", so 123=abc gives 123. A key only has to begin the line, so
    // channelIdX=9 sets the channel, and the lone "\r" does not become part of the 9. The zq_appid
    // line has no effect in this file.
    Package("cha.chg", "gameId=123=abc\r\n\r\nchannelIdX=9\rzq_appid=5\n");
    Package("zqsdk_res/config.txt", "zq_appid=77\nzq_channelid=1\n");
    StepLoggerManager* s = MakeAndRead();
    EXPECT_EQ(s->appId, "123");
    EXPECT_EQ(s->channelId, "9");
    // The second file is read only when the first is missing.
    EXPECT_EQ(HttpClient::requestedUrls(), std::vector<std::string>{Url("cha.chg")});
    EXPECT_EQ(w.log().Count(LogLevel::Warning) + w.log().Count(LogLevel::Error), 0) << w.log().Dump();
    for (const char* line : {"version = 0", "channelId = ", "imei = ", "appId = "})
        EXPECT_EQ(w.log().Count(LogLevel::Debug, line), 1) << line;
}

TEST_F(StepLoggerTest, TheSdkConfigStandsInWhenTheChannelFileIsMissing) {
    // The channel is kept as text, so the leading zeros of 0002160 survive. The gameId and
    // channelId lines are ignored here, because this file is read with its own two keys.
    Package("zqsdk_res/config.txt", "zq_appid=77\nzq_channelid=0002160\ngameId=1\nchannelId=2\n");
    StepLoggerManager* s = MakeAndRead();
    EXPECT_EQ(s->appId, "77");
    EXPECT_EQ(s->channelId, "0002160");
    EXPECT_EQ(HttpClient::requestedUrls(), (std::vector<std::string>{Url("cha.chg"), Url("zqsdk_res/config.txt")}));
}

TEST_F(StepLoggerTest, WithNeitherFileTheValuesStay) {
    // Version 0 makes the stored set incomplete, so both files are tried; with a usable version
    // the read would be skipped and the test would show nothing.
    Prefs({{"version", "0"}, {"appId", "5"}, {"channelId", "c"}, {"imei", "i"}});
    StepLoggerManager* s = MakeAndRead();
    EXPECT_EQ(HttpClient::requestedUrls().size(), 2u);
    EXPECT_EQ(s->appId, "5");
    EXPECT_EQ(s->channelId, "c");
    EXPECT_EQ(s->imei, "i");
    EXPECT_EQ(s->version, 0);
    EXPECT_EQ(w.log().Count(LogLevel::Warning) + w.log().Count(LogLevel::Error), 0) << w.log().Dump();
}

TEST_F(StepLoggerTest, LineRulesOfTheConfigurationText) {
    struct Case {
        const char* text;
        bool sdkFile;
        const char* app;
        const char* channel;
    };
    // A key without "=" changes nothing, while "gameId=" sets an empty id. Backslashes are
    // dropped, so \1\2 gives 12. A leading blank prevents the match, and a later line wins over an
    // earlier one, so 1 and then 3 gives 3.
    const std::vector<Case> cases = {
        {"gameId=123=abc", false, "123", "0"},
        {"channelIdX=9", false, "-1", "9"},
        {"gameId=\\1\\2", false, "12", "0"},
        {"gameId", false, "-1", "0"},
        {"gameId=", false, "", "0"},
        {" gameId=4", false, "-1", "0"},
        {"gameId=1\nchannelId=2\ngameId=3", false, "3", "2"},
        // The app key is tried first.
        {"gameIdchannelId=5", false, "5", "0"},
        {"zq_appid=8\r\nzq_channelid=9", true, "8", "9"},
        {"gameId=1\nchannelId=2", true, "-1", "0"},
        {"zq_appid=8", false, "-1", "0"},
    };
    // The empty file lets the logger's own read finish without setting an id; the rows then call
    // ReadConfigText directly.
    Package("cha.chg", "");
    StepLoggerManager* s = MakeAndRead();
    for (const auto& c : cases) {
        // Both ids go back to their starting values, so a key that did not match shows as "-1" or
        // "0" and not as the previous row's result.
        s->appId = "-1";
        s->channelId = "0";
        if (c.sdkFile)
            s->ReadConfigText(c.text, "zq_appid", "zq_channelid");
        else
            s->ReadConfigText(c.text, "gameId", "channelId");
        EXPECT_EQ(s->appId, c.app) << c.text;
        EXPECT_EQ(s->channelId, c.channel) << c.text;
    }
}

TEST_F(StepLoggerTest, CompletePreferencesSkipTheReadAndTheAndroidQuery) {
    Package("cha.chg", "gameId=1\nchannelId=2\n");
    UseAndroid({});
    const std::map<std::string, std::string> complete = {
        {"version", "20"}, {"appId", "a"}, {"channelId", "c"}, {"imei", "i"}};
    // A row spoils one key of the complete set, and a null key leaves the set whole. One unusable
    // value is enough to bring back both the file read and the Android query.
    struct Case {
        const char* what;
        const char* key;
        const char* value;
        bool reads;
    };
    const std::vector<Case> cases = {
        {"complete", nullptr, nullptr, false},    {"version 0", "version", "0", true},
        {"version text", "version", "abc", true}, {"no app id", "appId", "", true},
        {"no channel", "channelId", "", true},    {"no device id", "imei", "", true},
    };
    for (const auto& c : cases) {
        // Wiping before refilling makes a row differ from the complete set in its own key alone.
        PlayerPrefs::DeleteAll();
        Prefs(complete);
        if (c.key) PlayerPrefs::SetString(c.key, c.value);
        HttpClient::ClearFakes();
        eng::JavaPeerRegistry::Find(eng::PackageManagerPeer::kActivityClass)->ClearCalls();
        StepLoggerManager* s = MakeAndRead();
        EXPECT_EQ(HttpClient::requestedUrls().empty(), !c.reads) << c.what;
        EXPECT_EQ(AndroidQueries() > 0, c.reads) << c.what;
        // Nothing was read or asked in this case, so the four values can only come from the
        // preferences, with the text "20" turned into a number.
        if (!c.reads) {
            EXPECT_EQ(s->version, 20);
            EXPECT_EQ(s->appId, "a");
            EXPECT_EQ(s->channelId, "c");
            EXPECT_EQ(s->imei, "i");
        }
    }
}

TEST_F(StepLoggerTest, AndroidGivesVersionAndDeviceId) {
    Package("cha.chg", "gameId=1\n");
    eng::SystemInfo::SetDeviceUniqueIdentifier("unique-7");
    struct Case {
        const char* what;
        bool manager, phone, denied;
        const char* deviceId;
        int version;
        const char* imei;
        bool error;
    };
    // The version and the device id fail separately: without a package manager the version stays 0
    // but 866001 is still found, and without a phone service or with an empty id the system's
    // unique-7 is taken.
    const std::vector<Case> cases = {
        {"everything", true, true, false, "866001", 31, "866001", false},
        {"no phone service", true, false, false, "866001", 31, "unique-7", false},
        {"empty device id", true, true, false, "", 31, "unique-7", false},
        {"no package manager", false, true, false, "866001", 0, "866001", false},
        // The failure ends the query: the version already read stays, the fallback id is not reached.
        {"permission denied", true, true, true, "866001", 31, "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Application::SetPlatform(eng::RuntimePlatform::Editor);
        eng::PackageManagerPeer::Settings settings;
        settings.versionCode = 31;
        settings.hasPackageManager = c.manager;
        settings.hasPhoneService = c.phone;
        settings.deviceIdDenied = c.denied;
        settings.deviceId = c.deviceId;
        UseAndroid(settings);
        w.log().Clear();
        StepLoggerManager* s = MakeAndRead();
        EXPECT_EQ(s->version, c.version);
        EXPECT_EQ(s->imei, c.imei);
        // The id from the file arrives in all rows, so a failed Android query must not stop the
        // configuration read.
        EXPECT_EQ(s->appId, "1");
        EXPECT_EQ(w.log().Count(LogLevel::Error, "get versionCode error:"), c.error ? 1 : 0) << w.log().Dump();
        if (c.error) {
            EXPECT_TRUE(w.log().Contains("permission")) << w.log().Dump();
        }
    }
}

TEST_F(StepLoggerTest, TheEditorMakesNoAndroidQuery) {
    Package("cha.chg", "gameId=1\n");
    // The device side is there, but the editor does not ask it.
    eng::RegisterSimulatedDevice();
    StepLoggerManager* s = MakeAndRead();
    EXPECT_EQ(AndroidQueries(), 0);
    EXPECT_EQ(s->version, 0);
    EXPECT_EQ(s->imei, "");
    // The file is still read in the editor; only the device query is left out.
    EXPECT_EQ(s->appId, "1");
}

TEST_F(StepLoggerTest, TheReadHoldsTheLockAcrossFramesAndReleasesIt) {
    Package("cha.chg", "gameId=1\n");
    StepLoggerManager* first = Make();
    EXPECT_TRUE(first->reading());
    EXPECT_TRUE(LockedElsewhere());
    // A second logger on the same thread does not wait for the first.
    StepLoggerManager* second = Make();
    EXPECT_TRUE(second->reading());
    // Both reads have to end before the lock is checked, since one missing release by either
    // logger would keep it held.
    ASSERT_TRUE(w.RunUntil([&] { return !first->reading() && !second->reading(); }, 30));
    EXPECT_EQ(second->appId, "1");
    EXPECT_FALSE(LockedElsewhere());

    // A logger that goes away in the middle of its read lets the lock go too.
    StepLoggerManager* dropped = Make();
    EXPECT_TRUE(LockedElsewhere());
    // No frame runs between this and the check, so the release has to happen while the logger is
    // being destroyed and not in a later step of its read.
    eng::Object::DestroyImmediate(&dropped->gameObject());
    EXPECT_FALSE(LockedElsewhere());
    // Two more frames give any leftover of the dropped read the chance to show itself.
    w.Step(2);
}

TEST_F(StepLoggerTest, StepFlagsArePerStepAndVersion) {
    Package("cha.chg", "");
    StepLoggerManager* s = MakeAndRead();
    s->version = 20;
    EXPECT_FALSE(s->IsStepSend(1));
    // Sending does not mark the step; only SaveStepSaved does, and it also writes the preferences
    // out, so no unsaved change remains.
    s->SendStep(1);
    EXPECT_FALSE(s->IsStepSend(1));
    s->SaveStepSaved(1);
    EXPECT_TRUE(s->IsStepSend(1));
    EXPECT_EQ(PlayerPrefs::GetInt("Step_Logger_1_20"), 1);
    EXPECT_FALSE(PlayerPrefs::Current()->HasUnsavedChanges());
    // Step 12 of version 0 must not read the flag of step 1 of version 20.
    s->version = 0;
    EXPECT_FALSE(s->IsStepSend(12));
    EXPECT_FALSE(s->IsStepSend(1));
    EXPECT_NE(s->StepKey(12), "Step_Logger_1_20");
    s->version = 2;
    EXPECT_FALSE(s->IsStepSend(1)) << "step 1 of version 2 is not step 1 of version 20";
}

TEST_F(StepLoggerTest, InstanceIsTheOneInTheSceneOrANewKeptObject) {
    Package("cha.chg", "");
    StepLoggerManager* placed = Make();
    EXPECT_EQ(StepLoggerManager::Instance(), placed);
    // With the placed logger gone at once, the next Instance() finds none and has to make one; the
    // call after that must return the same object and not a second.
    eng::Object::DestroyImmediate(&placed->gameObject());
    StepLoggerManager* made = StepLoggerManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject().name(), "StepLoggerManager");
    EXPECT_EQ(StepLoggerManager::Instance(), made);
    ASSERT_TRUE(w.RunUntil([made] { return !made->reading(); }, 30));
}
