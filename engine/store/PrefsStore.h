#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// A key-value store of ints, floats and strings held in memory and written to an SQLite file on Save.
// Each key holds one type; a Get with another type answers the default. Save writes every change since the
// last save in one transaction, so the file always holds a whole save. Main thread only.
class PrefsStore {
public:
    PrefsStore() = default;
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Closes any open file, then loads every value from `file` (created when missing). A file that cannot be
    // read or cannot be written is set aside as `<file>.corrupt-<n>` (with its -wal and -shm files, as found) and
    // a fresh store takes its place: empty for a file that could not be read, holding every value of one that
    // could. Returns false when no file could be opened; the store then works in memory only.
    bool Open(const std::filesystem::path& file);
    // Drops the file and every value. Unsaved changes are lost, as a crash would lose them.
    void Close();

    // True while the values are backed by a file.
    bool IsBacked() const { return db_ != nullptr; }
    const std::filesystem::path& File() const { return file_; }
    bool HasUnsavedChanges() const { return clearAll_ || !dirty_.empty(); }
    std::size_t Count() const { return values_.size(); }

    // A set replaces a value of another type; setting the value a key already holds is no change.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the pending changes in one transaction. True when the file holds every value (also when there
    // was nothing to write). When the file refuses the write (read-only, damaged, of an unknown format) it is set
    // aside like an unreadable one and every value is written to a fresh store. On failure the changes stay
    // pending for the next try.
    [[nodiscard]] bool Save();

    // Test seam: called with each connection right after it opens, before anything is read. Tests use it to make a
    // connection refuse writes (`PRAGMA query_only`), which a read-only file does for a normal user but not for
    // root. An empty hook removes it.
    using ConnectionHook = std::function<void(sqlite3*)>;
    static void SetConnectionHookForTests(ConnectionHook hook);

private:
    using Value = std::variant<int, float, std::string>;
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // Unusable: the file is there but cannot be read, so it goes aside. Unwritable: every value was read but the
    // file refuses writes, so it goes aside and the values move to a fresh store. Failed: nothing to set aside (no
    // file can be made, or it is busy or the disk failed); the file is left as it is.
    enum class OpenResult { Ok, Unusable, Unwritable, Failed };

    OpenResult TryOpen(std::string& why);
    // Moves an unusable file aside and opens a fresh store in its place, keeping the values in memory.
    bool Replace(const std::string& why);
    // Writes the pending changes in one transaction; answers an SQLite result code and, on failure, why.
    int WriteChanges(std::string& why);
    // These answer SQLite result codes.
    int Prepare();
    int Load();
    void CloseDb();
    bool SetAside(std::filesystem::path& aside, std::string& err);
    void Put(std::string_view key, Value value);
    const Value* Find(std::string_view key) const;

    std::filesystem::path file_;
    std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
    // Keys changed since the last save; their value now is what gets written (absent = delete). A pending
    // delete-all is applied first, and anything set after it is in `dirty_`.
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    bool saveFailureLogged_ = false;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* upsertBatch_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
};

} // namespace eng
