#include "engine/store/PrefsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

namespace eng {

namespace fs = std::filesystem;

namespace {

using StoredValue = std::variant<int, float, std::string>;

constexpr int kTypeInt = 0;
constexpr int kTypeFloat = 1;
constexpr int kTypeString = 2;

// Every statement is fixed text; keys and values only ever travel as bound parameters. fvalue has no declared
// type on purpose: a REAL column writes whole numbers as integers, which turns -0 into 0.
constexpr const char* kCreate = "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                                "ivalue INTEGER, fvalue, svalue TEXT) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT key, type, ivalue, fvalue, svalue FROM prefs";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

// The smallest SQLite page; a database file holds at least its first page.
constexpr std::uintmax_t kSmallestStore = 512;

// Rows are written many to a statement: the per-statement cost is most of the cost of a small row.
constexpr int kBatchRows = 50;

std::string UpsertSql(int rows) {
    std::string sql = "INSERT INTO prefs(key, type, ivalue, fvalue, svalue) VALUES";
    for (int r = 0; r < rows; ++r)
        sql += r == 0 ? "(?, ?, ?, ?, ?)" : ", (?, ?, ?, ?, ?)";
    return sql + " ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue = excluded.ivalue, "
                 "fvalue = excluded.fvalue, svalue = excluded.svalue";
}

// Codes that say nothing about the file itself: it may be busy, the disk full or failing, or no file can be made
// at all. Every other failure means the file cannot serve as a store (damaged, read-only, of a format this SQLite
// does not support, not ours) and goes aside.
bool LeavesFileAlone(int rc) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_INTERRUPT:
    case SQLITE_PROTOCOL:
        return true;
    default:
        return false;
    }
}

PrefsStore::ConnectionHook& Hook() {
    static PrefsStore::ConnectionHook hook;
    return hook;
}

std::string ColumnText(sqlite3_stmt* s, int col) {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s, col));
    if (!p) return {};
    return std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s, col)));
}

// Runs a statement and keeps the first column of its first row.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) out = ColumnText(s, 0);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_finalize(s);
    return rc;
}

// Steps a prepared statement to its end and makes it ready for the next use.
int Run(sqlite3_stmt* s) {
    int rc = sqlite3_step(s);
    sqlite3_reset(s);
    return rc == SQLITE_ROW ? SQLITE_DONE : rc;
}

int BindText(sqlite3_stmt* s, int i, std::string_view text) {
    return sqlite3_bind_text64(s, i, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int TypeCode(const StoredValue& v) {
    if (std::holds_alternative<int>(v)) return kTypeInt;
    if (std::holds_alternative<float>(v)) return kTypeFloat;
    return kTypeString;
}

// Binds one row of an upsert, from parameter `first` on.
int BindRow(sqlite3_stmt* s, int first, std::string_view key, const StoredValue& v) {
    int rc = BindText(s, first, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(s, first + 1, TypeCode(v));
    if (rc == SQLITE_OK) {
        const int* i = std::get_if<int>(&v);
        rc = i ? sqlite3_bind_int(s, first + 2, *i) : sqlite3_bind_null(s, first + 2);
    }
    if (rc == SQLITE_OK) {
        const float* f = std::get_if<float>(&v);
        rc = f ? sqlite3_bind_double(s, first + 3, *f) : sqlite3_bind_null(s, first + 3);
    }
    if (rc == SQLITE_OK) {
        const std::string* text = std::get_if<std::string>(&v);
        rc = text ? BindText(s, first + 4, *text) : sqlite3_bind_null(s, first + 4);
    }
    return rc;
}

bool SameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    // Bitwise for floats, so -0 replaces 0 and a NaN compares equal to itself.
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

} // namespace

PrefsStore::~PrefsStore() {
    CloseDb();
}

void PrefsStore::SetConnectionHookForTests(ConnectionHook hook) {
    Hook() = std::move(hook);
}

bool PrefsStore::Open(const fs::path& file) {
    Close();
    file_ = file;
    std::string why;
    OpenResult result = TryOpen(why);
    if (result == OpenResult::Unwritable) {
        // Every value was read: they move to a fresh store at once, so nothing the player had is lost.
        if (!Replace(why)) return false;
        return Save() || IsBacked();
    }
    if (result == OpenResult::Unusable) {
        values_.clear();
        fs::path aside;
        std::string err;
        if (!SetAside(aside, err)) {
            Log::Error("Preferences store ", file_.string(), " cannot be used (", why, ") nor set aside (", err,
                       "); values live in memory only and cannot be saved");
            return false;
        }
        Log::Error("Preferences store ", file_.string(), " cannot be used (", why, "); moved it to ", aside.string(),
                   " and starting from defaults");
        result = TryOpen(why);
    }
    if (result != OpenResult::Ok) {
        values_.clear();
        Log::Error("Preferences store ", file_.string(), " cannot be opened (", why,
                   "); values live in memory only and cannot be saved");
        return false;
    }
    return true;
}

void PrefsStore::Close() {
    CloseDb();
    file_.clear();
    values_.clear();
    dirty_.clear();
    clearAll_ = false;
    saveFailureLogged_ = false;
}

PrefsStore::OpenResult PrefsStore::TryOpen(std::string& why) {
    std::error_code ec;
    // A fresh install has no data folder yet; if this fails the open below says why.
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path(), ec);
    // SQLite takes a file of no byte or one for an empty database and would write a fresh store over it without a
    // word; every store is at least one page, so a shorter file is no store at all.
    if (const std::uintmax_t size = fs::file_size(file_, ec); !ec && size < kSmallestStore) {
        why = size == 0 ? "the file is empty"
                        : "the file holds only " + std::to_string(size) + (size == 1 ? " byte" : " bytes") +
                              ", fewer than any store";
        return OpenResult::Unusable;
    }

    int rc =
        sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](int code) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
        CloseDb();
        return LeavesFileAlone(code) ? OpenResult::Failed : OpenResult::Unusable;
    };
    if (rc != SQLITE_OK) {
        why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        CloseDb();
        return OpenResult::Failed;
    }
    // Until the file has proved usable, closing must not merge its write-ahead log into it: a file that goes
    // aside goes as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (const ConnectionHook& hook = Hook()) hook(db_);
    sqlite3_busy_timeout(db_, 2000);

    // Everything is read before the first write, so a file that is not ours is set aside exactly as it was found.
    // The store is small, so a full structural check at start-up is cheap and finds damage that a plain read of
    // the table could miss.
    std::string check;
    rc = QueryText(db_, "PRAGMA quick_check", check);
    if (rc != SQLITE_OK) return fail(rc);
    if (check != "ok") {
        CloseDb();
        why = "damaged: " + check;
        return OpenResult::Unusable;
    }

    std::string tables;
    rc = QueryText(db_, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", tables);
    const bool fresh = rc == SQLITE_OK && tables == "0";
    if (fresh) {
        std::string objects;
        rc = QueryText(db_, "SELECT count(*) FROM sqlite_schema", objects);
        if (rc == SQLITE_OK && objects != "0") {
            CloseDb();
            why = "it is a database without a preferences table";
            return OpenResult::Unusable;
        }
    }
    if (rc != SQLITE_OK) return fail(rc);
    if (!fresh) {
        // An error here means the table has another layout than ours.
        rc = Prepare();
        if (rc != SQLITE_OK) return fail(rc);
        rc = Load();
        if (rc != SQLITE_OK) return fail(rc);
        // A file can read well and still refuse every write (a read-only file or medium, a newer write format):
        // try one in a transaction that is rolled back, so the file stays as it was.
        if (sqlite3_db_readonly(db_, "main") == 1) {
            CloseDb();
            why = "the file is read-only";
            return OpenResult::Unwritable;
        }
        rc = sqlite3_exec(db_,
                          "BEGIN IMMEDIATE; INSERT INTO prefs(key, type) VALUES('', -1) "
                          "ON CONFLICT(key) DO UPDATE SET type = -1",
                          nullptr, nullptr, nullptr);
        // Another process writing at the same time proves nothing either way: the saves will tell.
        const bool busy = (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
        if (rc != SQLITE_OK && !busy) {
            why = sqlite3_errmsg(db_);
            if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            CloseDb();
            return LeavesFileAlone(rc) ? OpenResult::Failed : OpenResult::Unwritable;
        }
        if (!sqlite3_get_autocommit(db_)) {
            rc = sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return fail(rc);
        }
    }

    // WAL makes a commit one append to the log, and a reader never sees half of it. With synchronous=NORMAL the
    // log is not flushed at each commit: a killed or crashed process loses nothing committed, and only a power
    // cut may roll back the latest saves, always to a whole earlier one. Saves happen on pause and quit, so this
    // trade keeps them cheap.
    std::string mode;
    rc = QueryText(db_, "PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return fail(rc);
    if (mode != "wal") Log::Warning("Preferences store ", file_.string(), " runs in journal mode '", mode, "'");
    rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc);

    if (fresh) {
        rc = sqlite3_exec(db_, kCreate, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = Prepare();
        if (rc != SQLITE_OK) return fail(rc);
    }
    // The file is ours and takes writes: a close may fold the log back into it again.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
}

int PrefsStore::Prepare() {
    static const std::string kUpsertOne = UpsertSql(1);
    static const std::string kUpsertBatch = UpsertSql(kBatchRows);
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, kUpsertOne.c_str()},
        {&upsertBatch_, kUpsertBatch.c_str()},
        {&delete_, kDelete},
        {&deleteAll_, kDeleteAll},
    };
    for (const auto& [stmt, sql] : statements) {
        int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
        if (rc != SQLITE_OK) return rc;
    }
    return SQLITE_OK;
}

int PrefsStore::Load() {
    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_, kSelect, -1, &s, nullptr);
    if (rc != SQLITE_OK) return rc;
    int skipped = 0;
    while ((rc = sqlite3_step(s)) == SQLITE_ROW) {
        std::string key = ColumnText(s, 0);
        switch (sqlite3_column_int(s, 1)) {
        case kTypeInt: {
            auto v = std::clamp<sqlite3_int64>(sqlite3_column_int64(s, 2), std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max());
            values_.insert_or_assign(std::move(key), static_cast<int>(v));
            break;
        }
        case kTypeFloat:
            // SQLite stores a NaN as NULL.
            values_.insert_or_assign(std::move(key), sqlite3_column_type(s, 3) == SQLITE_NULL
                                                         ? std::numeric_limits<float>::quiet_NaN()
                                                         : static_cast<float>(sqlite3_column_double(s, 3)));
            break;
        case kTypeString:
            values_.insert_or_assign(std::move(key), ColumnText(s, 4));
            break;
        default:
            ++skipped;
            break;
        }
    }
    sqlite3_finalize(s);
    if (skipped > 0)
        Log::Warning("Preferences store ", file_.string(), ": skipped ", skipped, " value(s) of unknown type");
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void PrefsStore::CloseDb() {
    for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &upsertBatch_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool PrefsStore::SetAside(fs::path& aside, std::string& err) {
    std::error_code ec;
    auto taken = [&](const fs::path& p) { return fs::exists(fs::symlink_status(p, ec)); };
    // A log and its index belong to the file they were written for: they go with the copy, untouched, and the
    // fresh store must never replay them.
    static constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
    // Every damaged copy is kept: pick a name no earlier one holds.
    for (int n = 1;; ++n) {
        if (n > 100000) {
            err = "no free name";
            return false;
        }
        aside = file_;
        aside += ".corrupt-" + std::to_string(n);
        bool free = !taken(aside);
        for (const char* suffix : kCompanions)
            free = free && !taken(fs::path(aside) += suffix);
        if (free) break;
    }
    fs::rename(file_, aside, ec);
    if (ec) {
        err = ec.message();
        return false;
    }
    for (const char* suffix : kCompanions) {
        fs::path from = file_;
        from += suffix;
        if (!taken(from)) continue;
        fs::path to = aside;
        to += suffix;
        fs::rename(from, to, ec);
        if (ec) fs::remove(from, ec);
    }
    return true;
}

bool PrefsStore::Replace(const std::string& why) {
    // Our own connection must not merge the log into the file on its way out either.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CloseDb();
    fs::path aside;
    std::string err;
    if (!SetAside(aside, err)) {
        Log::Error("Preferences store ", file_.string(), " cannot be written (", why, ") nor set aside (", err,
                   "); changes are kept in memory only");
        return false;
    }
    auto kept = std::move(values_);
    values_.clear();
    std::string openWhy;
    const OpenResult result = TryOpen(openWhy);
    values_ = std::move(kept);
    if (result != OpenResult::Ok) {
        Log::Error("Preferences store ", file_.string(), " cannot be written (", why, "); moved it to ", aside.string(),
                   " but no fresh store can be made (", openWhy, "); changes are kept in memory only");
        return false;
    }
    Log::Error("Preferences store ", file_.string(), " cannot be written (", why, "); moved it to ", aside.string(),
               " and saving every value into a fresh store");
    // The fresh file holds nothing: every value is a change to write.
    clearAll_ = true;
    dirty_.clear();
    for (const auto& entry : values_)
        dirty_.insert(entry.first);
    return true;
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Games set the same values every frame; only a real change makes the next save write.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    }
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PrefsStore::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

int PrefsStore::GetInt(std::string_view key, int def) const {
    const Value* v = Find(key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}

float PrefsStore::GetFloat(std::string_view key, float def) const {
    const Value* v = Find(key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view def) const {
    const Value* v = Find(key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(def);
}

bool PrefsStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (dirty_.find(key) == dirty_.end()) dirty_.emplace(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    dirty_.clear();
    clearAll_ = true;
}

bool PrefsStore::Save() {
    if (!HasUnsavedChanges()) return true;
    if (!db_) {
        if (!saveFailureLogged_)
            Log::Error("Preferences not saved: no store file is open", file_.empty() ? "" : " for ", file_.string(),
                       "; changes are kept in memory");
        saveFailureLogged_ = true;
        return false;
    }

    std::string why;
    int rc = WriteChanges(why);
    // A file that refuses the write now refuses it at every later save too.
    if (rc != SQLITE_DONE && !LeavesFileAlone(rc) && Replace(why)) rc = WriteChanges(why);
    if (rc != SQLITE_DONE) {
        if (!saveFailureLogged_)
            Log::Error("Preferences not saved to ", file_.string(), " (", why, "); changes are kept in memory");
        saveFailureLogged_ = true;
        return false;
    }
    dirty_.clear();
    clearAll_ = false;
    saveFailureLogged_ = false;
    return true;
}

int PrefsStore::WriteChanges(std::string& why) {
    int rc = Run(begin_);
    if (rc == SQLITE_DONE && clearAll_) rc = Run(deleteAll_);
    // Rows waiting for a full batch; a key is in `dirty_` once, so no batch holds it twice.
    std::array<std::pair<const std::string*, const Value*>, kBatchRows> batch;
    int pending = 0;
    auto flush = [&](sqlite3_stmt* stmt, int rows) {
        int bound = SQLITE_OK;
        for (int r = 0; r < rows && bound == SQLITE_OK; ++r)
            bound = BindRow(stmt, 1 + 5 * r, *batch[r].first, *batch[r].second);
        rc = bound == SQLITE_OK ? Run(stmt) : bound;
    };
    // The set orders keys, so rows go into the tree in index order.
    for (auto key = dirty_.begin(); rc == SQLITE_DONE && key != dirty_.end(); ++key) {
        auto it = values_.find(*key);
        if (it == values_.end()) {
            const int bound = BindText(delete_, 1, *key);
            rc = bound == SQLITE_OK ? Run(delete_) : bound;
            continue;
        }
        batch[pending++] = {&*key, &it->second};
        if (pending == kBatchRows) {
            flush(upsertBatch_, kBatchRows);
            pending = 0;
        }
    }
    for (int r = 0; r < pending && rc == SQLITE_DONE; ++r) {
        batch[0] = batch[r];
        flush(upsert_, 1);
    }
    if (rc == SQLITE_DONE) rc = Run(commit_);
    if (rc != SQLITE_DONE) {
        why = sqlite3_errmsg(db_); // before the rollback, which would replace it
        if (!sqlite3_get_autocommit(db_)) Run(rollback_);
    }
    return rc;
}

} // namespace eng
