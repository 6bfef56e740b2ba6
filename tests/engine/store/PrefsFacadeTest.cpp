/*
 * Checks the static PlayerPrefs calls with a store open, where they pass through to its file, and
 * with none, where values live in memory. The open store is shared by the whole process, so each
 * test closes it on the way out and works on a file in its own temporary folder. Logged errors are
 * collected through a replaced log sink, which lets the tests count reports as well as values.
 */
#include "engine/store/PlayerPrefs.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace eng;
namespace fs = std::filesystem;

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep runs at the same time out of each other's folders.
        dir_ = fs::temp_directory_path() / ("playerprefs-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        oldSink_ = Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors_.push_back(line);
        });
    }
    void TearDown() override {
        // Closing comes first, because the store's file lies in the folder removed below.
        PlayerPrefs::Close();
        Log::SetSink(oldSink_);
        // With an error code, a failed removal doesn't throw out of the clean-up.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path dir_;
    std::vector<std::string> errors_;
    Log::Sink oldSink_;
};

TEST_F(PlayerPrefsTest, ForwardsToTheOpenStore) {
    const fs::path file = dir_ / "prefs.db";
    EXPECT_TRUE(PlayerPrefs::Open(file));
    ASSERT_NE(PlayerPrefs::Current(), nullptr);
    EXPECT_EQ(PlayerPrefs::Current()->File(), file);

    PlayerPrefs::SetInt("level", 3);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "坦克");
    PlayerPrefs::SetInt("gone", 1);
    PlayerPrefs::DeleteKey("gone");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("unsaved", 1);
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::Current(), nullptr);

    EXPECT_TRUE(PlayerPrefs::Open(file));
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "坦克");
    // The key holds a string, so reading it as an int gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("name", -1), -1);
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved"));

    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Save());
    // Opened again without a Close in between; the saved deletion must show.
    EXPECT_TRUE(PlayerPrefs::Open(file));
    EXPECT_FALSE(PlayerPrefs::HasKey("level"));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PlayerPrefsTest, WithNoStoreOpenWorksInMemoryAndLogsOnce) {
    // Depends on earlier tests having closed their store.
    ASSERT_EQ(PlayerPrefs::Current(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 7), 7);
    PlayerPrefs::SetInt("coins", 10);
    PlayerPrefs::SetString("name", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 10);
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    EXPECT_FALSE(PlayerPrefs::Save());
    // Many calls ran without a store, the failed save included, yet they share one report.
    EXPECT_EQ(errors_.size(), 1u);

    // Values kept without a store never leak into the next one.
    const fs::path file = dir_ / "prefs.db";
    EXPECT_TRUE(PlayerPrefs::Open(file));
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(errors_.size(), 2u) << "each stretch without a store is reported";
    // Opening the path for the first time must not have set any file aside.
    EXPECT_FALSE(fs::exists(file.string() + ".corrupt-1"));
}
