/*
 * Checks the SQLite-backed store from plain round trips to damaged files. Values change in memory
 * first and reach the file on Save; Close drops whatever wasn't saved, so most tests save, reopen
 * and compare. A file that can't be read is renamed with a ".corrupt-N" suffix and an empty store
 * takes its place; one that reads but refuses writes is renamed too, and its values move over.
 * Those tests compare raw bytes, including SQLite's "-wal" log beside the file, to prove that the
 * renamed copy is unchanged. A writer process killed at different moments shows that a save lands
 * whole or not at all.
 */
#include "engine/store/PrefsStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cctype>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <thread>
#include <utility>
#include <vector>

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A file that doesn't exist reads as an empty string, which lets callers read a log that may be
// absent and then test it with empty().
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Repeatable noise: the same size and seed give the same bytes, so a failure can be reproduced.
// Each step multiplies and adds with unsigned wrap-around, then takes bits 16 to 23. From seed 1
// the first state is 0x41C67EA6, so the first byte is 0xC6.
std::string Garbage(std::size_t size, unsigned seed) {
    std::string s(size, '\0');
    for (char& c : s) {
        seed = seed * 1103515245u + 12345u;
        c = static_cast<char>(seed >> 16);
    }
    return s;
}

fs::path Suffixed(const fs::path& p, const std::string& suffix) {
    // The suffix is appended to the full name and doesn't replace the extension: "prefs.db" with
    // "-wal" gives "prefs.db-wal", the name SQLite itself uses for the log.
    fs::path out = p;
    out += suffix;
    return out;
}

} // namespace

// Each test gets its own folder and a log capture.
class PrefsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Names of parameterised tests contain a slash, which would otherwise make a nested
        // folder.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        dir_ = fs::temp_directory_path() / ("prefs-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        oldSink_ = Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors_.push_back(line);
        });
    }

    void TearDown() override {
        // The hook is static and may hold references to locals of the finished test, so it is
        // cleared before another test opens a store. The sink goes back for the same reason, as it
        // captures this fixture.
        PrefsStore::SetConnectionHookForTests({});
        Log::SetSink(oldSink_);
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    fs::path File() const { return dir_ / "prefs.db"; }

    fs::path dir_;
    std::vector<std::string> errors_;
    Log::Sink oldSink_;
};

TEST_F(PrefsStoreTest, EveryTypeRoundTripsAcrossReopen) {
    const float inf = std::numeric_limits<float>::infinity();
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(File()));
        EXPECT_TRUE(s.IsBacked());
        s.SetInt("coins", 1234);
        s.SetInt("min", INT_MIN);
        s.SetInt("max", INT_MAX);
        s.SetFloat("volume", 0.7f);
        s.SetFloat("tiny", 1e-38f);
        s.SetFloat("negzero", -0.0f);
        s.SetFloat("inf", -inf);
        s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        s.SetString("name", "Player One");
        s.SetString("empty", "");
        // Set twice with different types before one save; the later type wins and the key counts
        // once.
        s.SetInt("retyped", 5);
        s.SetString("retyped", "five");
        ASSERT_TRUE(s.Save());
        EXPECT_FALSE(s.HasUnsavedChanges());
    }
    PrefsStore s;
    ASSERT_TRUE(s.Open(File()));
    // Eleven keys for twelve sets, because "retyped" was set twice.
    EXPECT_EQ(s.Count(), 11u);
    EXPECT_EQ(s.GetInt("coins"), 1234);
    EXPECT_EQ(s.GetInt("min"), INT_MIN);
    EXPECT_EQ(s.GetInt("max"), INT_MAX);
    EXPECT_EQ(s.GetFloat("volume"), 0.7f);
    EXPECT_EQ(s.GetFloat("tiny"), 1e-38f);
    // Negative zero equals zero in a float comparison, so the bits are compared. The default of 1
    // would show up if the key were lost.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(s.GetFloat("negzero", 1.f)), std::bit_cast<std::uint32_t>(-0.0f));
    EXPECT_EQ(s.GetFloat("inf"), -inf);
    EXPECT_TRUE(std::isnan(s.GetFloat("nan")));
    EXPECT_EQ(s.GetString("name"), "Player One");
    // An empty string is a stored value and must differ from an absent key, so the default isn't
    // returned.
    EXPECT_TRUE(s.HasKey("empty"));
    EXPECT_EQ(s.GetString("empty", "default"), "");
    EXPECT_EQ(s.GetString("retyped"), "five");
    EXPECT_EQ(s.GetInt("retyped", -1), -1);

    // A saved key changes type in place: the old value must not come back.
    s.SetFloat("retyped", 2.5f);
    s.SetString("coins", "many");
    ASSERT_TRUE(s.Save());
    s.Close();
    ASSERT_TRUE(s.Open(File()));
    EXPECT_EQ(s.GetFloat("retyped"), 2.5f);
    EXPECT_EQ(s.GetString("retyped", "gone"), "gone");
    EXPECT_EQ(s.GetString("coins"), "many");
    EXPECT_EQ(s.GetInt("coins", -1), -1);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsStoreTest, GetAnswersTheDefaultForMissingKeysAndOtherTypes) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(File()));
    s.SetInt("i", 7);
    s.SetFloat("f", 1.5f);
    s.SetString("s", "text");
    // A value of another type is treated like a missing key: nothing is converted, and the
    // caller's default comes back.
    for (const char* key : {"missing", "f", "s"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(s.GetInt(key), 0);
        EXPECT_EQ(s.GetInt(key, 42), 42);
    }
    for (const char* key : {"missing", "i", "s"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(s.GetFloat(key), 0.f);
        EXPECT_EQ(s.GetFloat(key, -2.5f), -2.5f);
    }
    for (const char* key : {"missing", "i", "f"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(s.GetString(key), "");
        EXPECT_EQ(s.GetString(key, "def"), "def");
    }
    EXPECT_EQ(s.GetInt("i", 42), 7);
    EXPECT_EQ(s.GetFloat("f", 9.f), 1.5f);
    EXPECT_EQ(s.GetString("s", "def"), "text");
    EXPECT_TRUE(s.HasKey("i") && s.HasKey("f") && s.HasKey("s"));
    EXPECT_FALSE(s.HasKey("missing"));
    // Keys are case-sensitive: "I" isn't "i".
    EXPECT_FALSE(s.HasKey("I"));
}

TEST_F(PrefsStoreTest, CloseWithoutSaveLosesOnlyTheUnsavedChanges) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(File()));
    s.SetInt("a", 1);
    s.SetString("kept", "yes");
    ASSERT_TRUE(s.Save());
    s.SetInt("a", 2);
    s.SetInt("b", 3);
    s.DeleteKey("kept");
    // All three unsaved changes go: the overwrite of "a", the new "b" and the delete of "kept".
    // Memory is empty after the close, so the values checked below come from the file.
    s.Close();
    EXPECT_EQ(s.Count(), 0u);

    ASSERT_TRUE(s.Open(File()));
    EXPECT_EQ(s.GetInt("a"), 1);
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.GetString("kept"), "yes");
    EXPECT_FALSE(s.HasUnsavedChanges());
}

TEST_F(PrefsStoreTest, DeletesPersistOnlyAfterSave) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(File()));
    s.SetInt("a", 1);
    s.SetFloat("b", 2.f);
    s.SetString("c", "3");
    ASSERT_TRUE(s.Save());
    // Closes without saving, so pending changes are lost on purpose. The assertion inside returns
    // from the lambda only, and the test itself would run on after a failure.
    auto reopen = [&] {
        s.Close();
        ASSERT_TRUE(s.Open(File()));
    };

    s.DeleteKey("b");
    EXPECT_FALSE(s.HasKey("b"));
    reopen();
    EXPECT_TRUE(s.HasKey("b"));

    s.DeleteKey("b");
    // Deleting a key that doesn't exist must not make the save fail.
    s.DeleteKey("never-there");
    ASSERT_TRUE(s.Save());
    reopen();
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(s.Count(), 2u);

    s.DeleteAll();
    EXPECT_EQ(s.Count(), 0u);
    reopen();
    // The unsaved DeleteAll emptied memory only; "a" and "c" are still in the file.
    EXPECT_EQ(s.Count(), 2u);

    s.DeleteAll();
    ASSERT_TRUE(s.Save());
    reopen();
    EXPECT_EQ(s.Count(), 0u);
}

TEST_F(PrefsStoreTest, OneSaveAppliesChangesInTheOrderTheyWereMade) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(File()));
    s.SetInt("a", 1);
    s.SetInt("b", 1);
    s.SetInt("c", 1);
    ASSERT_TRUE(s.Save());

    s.DeleteAll(); // earlier than the sets below, so it must not wipe them
    s.SetInt("b", 2);
    s.DeleteKey("c");
    s.SetString("c", "back"); // a delete then a set of the same key: the set wins
    s.SetInt("d", 4);
    s.DeleteKey("d"); // a set then a delete: nothing is left
    ASSERT_TRUE(s.Save());
    s.Close();

    ASSERT_TRUE(s.Open(File()));
    // What remains is "b" with 2 and "c" with "back". "a" went with the DeleteAll, and "d" was set
    // and deleted before any save.
    EXPECT_EQ(s.Count(), 2u);
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("b"), 2);
    EXPECT_EQ(s.GetString("c"), "back");
    EXPECT_FALSE(s.HasKey("d"));
}

TEST_F(PrefsStoreTest, OddKeysAndValuesAreStoredVerbatim) {
    // Each text serves as both key and value. They cover quotes, SQL, parameter marks, wildcards,
    // wide characters, the empty key and a zero byte. The string with the zero byte needs its
    // explicit length of 10, as the literal would otherwise end after "nul".
    const std::vector<std::string> texts = {
        "it's",
        "\"quoted\" and `ticked`",
        "'; DROP TABLE prefs; --",
        "x'); DELETE FROM prefs; --",
        "SELECT * FROM sqlite_schema",
        "?1 :key @v $x",
        "玩家金币",
        "坦克 🎮 ünïcödé",
        "",
        std::string("nul\0inside", 10),
        "  padded  \n\ttabs",
        "%_*",
    };
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(File()));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            s.SetString(texts[i], texts[i]);
            s.SetInt("value" + std::to_string(i), static_cast<int>(i));
        }
        ASSERT_TRUE(s.Save());
    }
    PrefsStore s;
    ASSERT_TRUE(s.Open(File()));
    // Twelve texts with one numbered int each make 24 keys. Two texts treated as equal would lower
    // the count.
    EXPECT_EQ(s.Count(), 2 * texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.GetString(texts[i], "missing"), texts[i]);
        EXPECT_EQ(s.GetInt("value" + std::to_string(i), -1), static_cast<int>(i));
    }
    // This key would exist if the one with the zero byte had been cut short there.
    EXPECT_FALSE(s.HasKey("nul"));
    EXPECT_TRUE(errors_.empty());
}

TEST_F(PrefsStoreTest, SaveWithNothingChangedWritesNothing) {
    PrefsStore s;
    ASSERT_TRUE(s.Open(File()));
    s.SetInt("a", 1);
    s.SetFloat("f", 0.f);
    s.SetString("s", "x");
    ASSERT_TRUE(s.Save());
    // The log is part of the snapshot because a save may be written there while the main file
    // stays the same.
    auto snapshot = [&] { return ReadBytes(File()) + "|" + ReadBytes(Suffixed(File(), "-wal")); };
    const std::string saved = snapshot();

    EXPECT_TRUE(s.Save());
    // Setting a key to the value it already has isn't a change, so the store has nothing to save.
    s.SetInt("a", 1);
    s.SetFloat("f", 0.f);
    s.SetString("s", "x");
    EXPECT_FALSE(s.HasUnsavedChanges());
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(snapshot() == saved) << "a save with nothing to write changed the file";

    s.SetFloat("f", -0.f); // a different bit pattern is a change
    EXPECT_TRUE(s.HasUnsavedChanges());
    EXPECT_TRUE(s.Save());
    EXPECT_FALSE(snapshot() == saved);
}

TEST_F(PrefsStoreTest, FileThatCannotBeOpenedLeavesAStoreInMemory) {
    // A plain file in place of the parent folder makes the open fail for every user, root
    // included, which file permissions wouldn't.
    WriteBytes(dir_ / "blocker", "a file where a folder should be");
    const fs::path file = dir_ / "blocker" / "prefs.db";
    PrefsStore s;
    EXPECT_FALSE(s.Open(file));
    EXPECT_FALSE(s.IsBacked());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(file.string()), std::string::npos) << errors_[0];

    s.SetInt("a", 5);
    s.SetString("b", "text");
    EXPECT_EQ(s.GetInt("a"), 5);
    EXPECT_EQ(s.GetString("b"), "text");
    EXPECT_FALSE(s.Save());
    EXPECT_FALSE(s.Save());
    // One error comes from the failed open and one from the first failed save; the second save
    // adds none. The values stay in memory and still count as unsaved.
    EXPECT_EQ(errors_.size(), 2u) << "a failing save is logged once";
    EXPECT_TRUE(s.HasUnsavedChanges());
    EXPECT_EQ(s.GetInt("a"), 5);
    // The path couldn't be opened because of the blocker, and that file must not be renamed for
    // it.
    EXPECT_FALSE(fs::exists(dir_ / "blocker.corrupt-1"));
}

// A save is all or nothing: a writer killed at any moment leaves every key from one and the same save.
namespace {

constexpr int kCrashKeys = 203; // whole batches of rows and a remainder

std::string CrashKey(int k) {
    return "key" + std::to_string(k);
}
// The number makes the text differ from save to save, and the padding gives each row some bulk: 12
// becomes "12:" followed by 96 letters.
std::string CrashText(int n) {
    return std::to_string(n) + ":" + std::string(96, 'p');
}

// Runs in the forked child until it is killed. Each round gives every key the same number n, so a
// file mixing two saves shows as keys that disagree. It leaves through _exit, which skips the exit
// handlers and buffered output inherited from the test process.
[[noreturn]] void WriteForever(const fs::path& file, int savedFd) {
    PrefsStore s;
    if (!s.Open(file)) ::_exit(2);
    for (int n = 1;; ++n) {
        for (int k = 0; k < kCrashKeys; ++k) {
            switch (k % 3) {
            case 0:
                s.SetInt(CrashKey(k), n);
                break;
            case 1:
                s.SetFloat(CrashKey(k), static_cast<float>(n));
                break;
            default:
                s.SetString(CrashKey(k), CrashText(n));
                break;
            }
        }
        if (!s.Save()) ::_exit(3);
        // One byte tells the parent that a complete save exists; a kill before that could leave no
        // store to check.
        if (n == 1) {
            (void)!::write(savedFd, "s", 1);
            ::close(savedFd);
        }
    }
}

} // namespace

TEST_F(PrefsStoreTest, KilledWriterLeavesOneWholeSave) {
    // Different delays make the kill land at different points of the writer's saves.
    for (int delayMs : {0, 60, 170, 330}) {
        SCOPED_TRACE(delayMs);
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            WriteForever(File(), fds[1]);
        }
        ::close(fds[1]);
        // Wait for the first whole save, then let it run on so the kill lands at some point of a later one.
        pollfd p{fds[0], POLLIN, 0};
        char byte = 0;
        // Waits up to 30 seconds. If the child exits early, its end of the pipe closes and read
        // returns 0, so this is false. That works because the parent closed its own write end
        // first; an open one would keep the pipe alive and use up the whole wait.
        const bool saved = ::poll(&p, 1, 30000) == 1 && ::read(fds[0], &byte, 1) == 1;
        ::close(fds[0]);
        if (saved) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(saved) << "the writer never saved (exit status " << status << ")";
        // Confirms that the child died from the signal and hadn't already left by itself with an
        // exit code.
        ASSERT_TRUE(WIFSIGNALED(status));

        PrefsStore s;
        ASSERT_TRUE(s.Open(File()));
        ASSERT_EQ(s.Count(), static_cast<std::size_t>(kCrashKeys));
        // The first key tells which save the file holds, and every other key must match that
        // number.
        const int n = s.GetInt(CrashKey(0));
        EXPECT_GE(n, 1);
        int mismatched = 0;
        for (int k = 0; k < kCrashKeys; ++k) {
            switch (k % 3) {
            case 0:
                // Each comparison adds 0 or 1. A missing key gives the default of -1, which can't
                // equal n, as n is at least 1, so it counts as a mismatch too.
                mismatched += s.GetInt(CrashKey(k), -1) != n;
                break;
            case 1:
                mismatched += s.GetFloat(CrashKey(k), -1.f) != static_cast<float>(n);
                break;
            default:
                mismatched += s.GetString(CrashKey(k)) != CrashText(n);
                break;
            }
        }
        EXPECT_EQ(mismatched, 0) << "keys differing from save " << n;
    }
    EXPECT_TRUE(errors_.empty());
}

// Files a store cannot read; each is set aside untouched and the game starts from defaults.
struct Unreadable {
    const char* name;
    // A plain function pointer, so the table can hold named functions and lambdas without
    // captures.
    void (*make)(const fs::path& file);
};

// GoogleTest finds this by argument type and prints the case by its name instead of its raw bytes.
void PrintTo(const Unreadable& u, std::ostream* os) {
    *os << u.name;
}

namespace {

void MakeWithSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    // A failed assertion returns from this helper only, so a test that calls it through make has
    // to check HasFatalFailure before it goes on.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real store whose pages past the header were overwritten.
void MakeDamaged(const fs::path& file) {
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(file));
        for (int k = 0; k < 400; ++k)
            s.SetString("key" + std::to_string(k), std::string(50, 'v'));
        ASSERT_TRUE(s.Save());
    }
    std::string bytes = ReadBytes(file);
    // More than three pages are needed, so that the two overwritten below lie wholly inside the
    // file and its length stays the same.
    ASSERT_GT(bytes.size(), 3 * 4096u);
    // Replaces bytes 4096 to 12287, the second and third page. The first page with the header
    // stays intact, so the damage lies further in than a check of the header reaches.
    bytes.replace(4096, 2 * 4096, Garbage(2 * 4096, 7));
    WriteBytes(file, bytes);
}

// A real store of 400 keys, all in the main file.
void MakeStore(const fs::path& file) {
    // The store is destroyed when the function returns, and closing the last connection merges
    // SQLite's log into the main file. Callers can then patch that file's bytes directly.
    PrefsStore s;
    ASSERT_TRUE(s.Open(file));
    for (int k = 0; k < 400; ++k)
        s.SetString("key" + std::to_string(k), std::string(50, 'v'));
    ASSERT_TRUE(s.Save());
}

// A real store with its bytes from `at` on replaced.
void MakeStoreWith(const fs::path& file, std::size_t at, const std::string& bytes) {
    MakeStore(file);
    std::string all = ReadBytes(file);
    // Makes sure the replacement fits inside the file, so the patch changes content but not
    // length.
    ASSERT_GT(all.size(), at + bytes.size());
    all.replace(at, bytes.size(), bytes);
    WriteBytes(file, all);
}

// The names become part of the test names, so they have to be unique and made of letters, digits
// or underscores.
const Unreadable kUnreadable[] = {
    {"Garbage", [](const fs::path& f) { WriteBytes(f, Garbage(3 * 4096, 1)); }},
    {"GarbageHeader", [](const fs::path& f) { MakeStoreWith(f, 0, Garbage(100, 3)); }},
    // The schema format number (bytes 44-47) of a newer SQLite: it opens, then every statement is refused.
    {"UnsupportedSchemaFormat", [](const fs::path& f) { MakeStoreWith(f, 47, "\x05"); }},
    {"NewerReadFormat", [](const fs::path& f) { MakeStoreWith(f, 19, "\x03"); }},
    {"TruncatedMidPage",
     [](const fs::path& f) {
         MakeStore(f);
         // Cuts at 8292 bytes, 100 bytes into the third page, so the file ends in the middle of a
         // page.
         fs::resize_file(f, 2 * 4096 + 100);
     }},
    {"Text", [](const fs::path& f) { WriteBytes(f, "coins=100\nname=me\n"); }},
    // SQLite itself would take these two for an empty database.
    {"Empty", [](const fs::path& f) { WriteBytes(f, ""); }},
    {"OneByte", [](const fs::path& f) { WriteBytes(f, "x"); }},
    {"OtherDatabase", [](const fs::path& f) { MakeWithSql(f, "CREATE TABLE scores(id INTEGER, points INTEGER)"); }},
    {"OtherLayout", [](const fs::path& f) { MakeWithSql(f, "CREATE TABLE prefs(name TEXT, value TEXT)"); }},
    {"DamagedPages", MakeDamaged},
};

} // namespace

class PrefsStoreUnreadableTest : public PrefsStoreTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(PrefsStoreUnreadableTest, IsSetAsideAndAFreshStoreTakesItsPlace) {
    GetParam().make(File());
    // An assertion that fails inside make ends only that helper; this check stops the test before
    // it works on a half-made file.
    ASSERT_FALSE(HasFatalFailure());
    const std::string original = ReadBytes(File());
    // Making the file may itself use a store, so errors counted from here belong to the Open
    // below.
    errors_.clear();

    PrefsStore s;
    EXPECT_TRUE(s.Open(File()));
    EXPECT_TRUE(s.IsBacked());
    EXPECT_EQ(s.Count(), 0u);
    const fs::path aside = Suffixed(File(), ".corrupt-1");
    EXPECT_TRUE(ReadBytes(aside) == original) << "the set-aside copy is not the original file";
    ASSERT_EQ(errors_.size(), 1u);
    // The space after the path matters: the renamed path begins with the same text, so without it
    // this check would pass on a message that names only the copy.
    EXPECT_NE(errors_[0].find(File().string() + " "), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(aside.string()), std::string::npos) << errors_[0];

    s.SetInt("coins", 9);
    ASSERT_TRUE(s.Save());
    s.Close();
    ASSERT_TRUE(s.Open(File()));
    EXPECT_EQ(s.GetInt("coins"), 9);
    // Still one error: the second Open finds a good file and has nothing to report.
    EXPECT_EQ(errors_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsStoreUnreadableTest, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsStoreTest, EachUnreadableFileIsSetAsideUnderANewName) {
    const std::string first = Garbage(5000, 1);
    const std::string second = Garbage(7000, 2);
    PrefsStore s;
    WriteBytes(File(), first);
    ASSERT_TRUE(s.Open(File()));
    s.Close();
    // The first Open put a fresh store at this path, and now that file is overwritten in turn. The
    // second copy must take the next free number and leave the first one alone.
    WriteBytes(File(), second);
    ASSERT_TRUE(s.Open(File()));

    EXPECT_TRUE(ReadBytes(Suffixed(File(), ".corrupt-1")) == first);
    EXPECT_TRUE(ReadBytes(Suffixed(File(), ".corrupt-2")) == second);
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_NE(errors_[1].find(Suffixed(File(), ".corrupt-2").string()), std::string::npos) << errors_[1];
    EXPECT_EQ(s.Count(), 0u);
}

// Files that read well but refuse every write; each is set aside as found and its values move to a fresh store.
struct Unwritable {
    const char* name;
    void (*make)(const fs::path& file);
    // Makes the first connection refuse writes, as a read-only file does for anyone but root.
    bool readOnlyConnection = false;
    // Has the test remove write permission once the file is made. It can't work for root, so the
    // test is skipped there.
    bool readOnlyFile = false;
};

void PrintTo(const Unwritable& u, std::ostream* os) {
    *os << u.name;
}

namespace {

const Unwritable kUnwritable[] = {
    // The write format number of a newer SQLite: this one reads the file but will not write it.
    {"NewerWriteFormat", [](const fs::path& f) { MakeStoreWith(f, 18, "\x03"); }},
    {"ReadOnlyConnection", MakeStore, true},
    {"ReadOnlyFile", MakeStore, false, true},
};

} // namespace

class PrefsStoreUnwritableTest : public PrefsStoreTest, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(PrefsStoreUnwritableTest, IsSetAsideAndItsValuesMoveToAFreshStore) {
    if (GetParam().readOnlyFile && ::geteuid() == 0) GTEST_SKIP() << "root writes read-only files";
    GetParam().make(File());
    ASSERT_FALSE(HasFatalFailure());
    // Done after make, which has to write the file first.
    if (GetParam().readOnlyFile) fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read);
    if (GetParam().readOnlyConnection) {
        // Counts connections in its own captured variable and limits the first one only; the fresh
        // store opens a later connection that must be able to write. The hook is installed after
        // make, because the store used there would otherwise take the first turn.
        PrefsStore::SetConnectionHookForTests([opened = 0](sqlite3* db) mutable {
            if (opened++ == 0) sqlite3_exec(db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
        });
    }
    const std::string original = ReadBytes(File());
    errors_.clear();

    PrefsStore s;
    EXPECT_TRUE(s.Open(File()));
    EXPECT_TRUE(s.IsBacked());
    // All 400 values have to survive the move, unlike with an unreadable file, where the count is
    // 0.
    EXPECT_EQ(s.Count(), 400u);
    EXPECT_EQ(s.GetString("key123"), std::string(50, 'v'));
    EXPECT_FALSE(s.HasUnsavedChanges()) << "the carried values were not written to the fresh store";
    const fs::path aside = Suffixed(File(), ".corrupt-1");
    EXPECT_TRUE(ReadBytes(aside) == original) << "the set-aside copy is not the original file";
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find(File().string() + " "), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(aside.string()), std::string::npos) << errors_[0];

    s.SetInt("coins", 9);
    ASSERT_TRUE(s.Save());
    s.Close();
    ASSERT_TRUE(s.Open(File()));
    // The 400 carried values and "coins" come back from the fresh file, so they were written there
    // and not just held in memory.
    EXPECT_EQ(s.Count(), 401u);
    EXPECT_EQ(s.GetInt("coins"), 9);
    EXPECT_EQ(errors_.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsStoreUnwritableTest, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return std::string(info.param.name); });

// The file turns read-only under the running game: the save that meets it moves the file aside and writes every
// value to a fresh store, so the caller's save still holds.
TEST_F(PrefsStoreTest, StoreThatStopsTakingWritesIsReplacedAtTheNextSave) {
    sqlite3* connection = nullptr;
    PrefsStore::SetConnectionHookForTests([&](sqlite3* db) {
        // Keeps the first connection only, since the replacement store opens another one during
        // the later save.
        if (!connection) connection = db;
    });
    PrefsStore s;
    ASSERT_TRUE(s.Open(File()));
    s.SetInt("a", 1);
    s.SetString("b", "saved");
    ASSERT_TRUE(s.Save());
    // Turns the store's own connection read-only while it is open, so the refusal is met by Save
    // and not by Open.
    ASSERT_EQ(sqlite3_exec(connection, "PRAGMA query_only=1", nullptr, nullptr, nullptr), SQLITE_OK);
    // That save lives in the log until a checkpoint: the log must go along with the file, unmerged.
    const std::string main = ReadBytes(File());
    const std::string log = ReadBytes(Suffixed(File(), "-wal"));
    ASSERT_FALSE(log.empty());

    s.SetInt("a", 2);
    s.SetFloat("c", 0.5f);
    s.DeleteKey("b");
    // The overwrite, the new key and the delete must all reach the fresh store through this one
    // call, which still reports success.
    EXPECT_TRUE(s.Save());
    EXPECT_FALSE(s.HasUnsavedChanges());
    const fs::path aside = Suffixed(File(), ".corrupt-1");
    EXPECT_TRUE(ReadBytes(aside) == main) << "the set-aside file changed";
    // The log is renamed to match its file, because SQLite looks for it under the database's name
    // plus "-wal".
    EXPECT_TRUE(ReadBytes(Suffixed(aside, "-wal")) == log) << "the set-aside log changed";
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("readonly"), std::string::npos) << errors_[0];
    EXPECT_NE(errors_[0].find(aside.string()), std::string::npos) << errors_[0];

    s.Close();
    ASSERT_TRUE(s.Open(File()));
    EXPECT_EQ(s.Count(), 2u);
    EXPECT_EQ(s.GetInt("a"), 2);
    EXPECT_EQ(s.GetFloat("c"), 0.5f);
    EXPECT_FALSE(s.HasKey("b"));
    // The copy still reads as the last save that reached it.
    PrefsStore old;
    // Opens the copy as a store of its own. The values come back as 1 and "saved", without the
    // later changes, so file and log still belong together.
    ASSERT_TRUE(old.Open(aside));
    EXPECT_EQ(old.GetInt("a"), 1);
    EXPECT_EQ(old.GetString("b"), "saved");
    EXPECT_EQ(errors_.size(), 1u);
}

// An unreadable file whose latest save lives only in its log: both go aside byte for byte, and nothing of the log
// reaches the fresh store.
TEST_F(PrefsStoreTest, UnreadableFileGoesAsideWithItsLogUnmerged) {
    MakeStore(File());
    ASSERT_FALSE(HasFatalFailure());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // Closing the last connection normally merges the log into the file and deletes it. This
    // setting turns that off, so the update below stays in the log.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE prefs SET svalue = 'changed' WHERE key = 'key7'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    std::string bytes = ReadBytes(File());
    // Patched after the update, since SQLite would have refused the statement on a file with this
    // format number.
    bytes[47] = 5; // a schema format this SQLite does not know
    WriteBytes(File(), bytes);
    const std::string log = ReadBytes(Suffixed(File(), "-wal"));
    ASSERT_FALSE(log.empty());
    // Whether the shared-memory index is left after the close isn't fixed here, so the test notes
    // it and expects the same beside the renamed file.
    const bool hadIndex = fs::exists(Suffixed(File(), "-shm"));
    errors_.clear();

    PrefsStore s;
    ASSERT_TRUE(s.Open(File()));
    EXPECT_EQ(s.Count(), 0u);
    const fs::path aside = Suffixed(File(), ".corrupt-1");
    EXPECT_TRUE(ReadBytes(aside) == bytes) << "the log was merged into the set-aside file";
    EXPECT_TRUE(ReadBytes(Suffixed(aside, "-wal")) == log);
    EXPECT_EQ(fs::exists(Suffixed(aside, "-shm")), hadIndex);
    ASSERT_EQ(errors_.size(), 1u);
    // The log line has to carry SQLite's own reason, so the cause can be told from the message.
    EXPECT_NE(errors_[0].find("unsupported file format"), std::string::npos) << errors_[0];
}

// Another process in the middle of a write says nothing about the file: it is opened, never set aside.
TEST_F(PrefsStoreTest, StoreBusyWithAnotherWriterIsOpenedNotSetAside) {
    {
        PrefsStore s;
        ASSERT_TRUE(s.Open(File()));
        s.SetInt("coins", 5);
        ASSERT_TRUE(s.Save());
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &other), SQLITE_OK);
    // Takes the write lock at once without changing anything, which stands for a writer in the
    // middle of its work.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    PrefsStore s;
    EXPECT_TRUE(s.Open(File()));
    EXPECT_EQ(s.GetInt("coins"), 5);
    EXPECT_FALSE(fs::exists(Suffixed(File(), ".corrupt-1")));
    // The lock has to be released before the Save below, which needs it for itself.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    s.SetInt("coins", 6);
    EXPECT_TRUE(s.Save());
    EXPECT_TRUE(errors_.empty());
}
