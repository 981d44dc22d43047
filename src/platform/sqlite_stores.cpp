/*
 * Keeps named key-value stores in memory and mirrors them to one SQLite file. The constructor
 * reads the rows into loaded_, open moves a store's share into a NamedStore, and flush sends that
 * store's full contents back through write. No connection is held between calls: each disk
 * operation goes through openExisting, which checks the file and sorts it into missing, sound,
 * damaged or unreadable, and the caller acts on that state. Failures of the file are logged and
 * reported through return values, so the stores stay usable in memory when the disk is not.
 */
#include "platform/sqlite_stores.h"

#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <set>
#include <system_error>
#include <vector>

#include <spdlog/spdlog.h>

#include "platform/value_codec.h"

namespace platform {

namespace fs = std::filesystem;

// A relative or empty XDG_DATA_HOME is ignored. Without a usable HOME the password database
// supplies the home folder, and the temporary folder is the last resort. Only the path is built;
// createFile makes the folder.
std::filesystem::path defaultDataDir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "vorn-escape";
  const char* home = std::getenv("HOME");
  if (!home || !*home) {
    if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
  }
  if (!home || !*home) return fs::temp_directory_path() / "vorn-escape";
  return fs::path(home) / ".local" / "share" / "vorn-escape";
}

namespace {

constexpr int kApplicationId = 0x566f726e;  // marks the file as ours
// Kept in the file's user_version. checkSchema accepts only this exact number and reports another
// as SQLITE_NOTADB, so raising it without a migration makes existing files be moved aside.
constexpr int kSchemaVersion = 1;
// WITHOUT ROWID stores the rows in the primary key's own tree, with no separate index entry in
// sqlite_schema. checkSchema expects the table to be the only object, and its column list must
// match this text.
constexpr const char* kCreateSql =
    "CREATE TABLE store_values (store TEXT NOT NULL, key TEXT NOT NULL, value BLOB NOT NULL, "
    "PRIMARY KEY (store, key)) WITHOUT ROWID";

struct DbCloser {
  // close_v2 accepts a connection that still has live statements and finishes closing it when the
  // last of them is finalized, so the destruction order of Db and Stmt is not critical.
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Db = std::unique_ptr<sqlite3, DbCloser>;
using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// A failure while reading or writing the file: the SQLite code and a message.
struct DbError {
  int code = SQLITE_OK;
  std::string message;
  // Decides whether the file may be renamed away. Extended codes keep the primary code in the low
  // byte: SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT. Codes such as busy or
  // an I/O error do not count, because the file itself may be intact.
  bool damaged() const {
    int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
  }
};

// The message belongs to the connection and is replaced by later calls on it, so take the error
// before doing anything else with db.
DbError errorOf(sqlite3* db, int code) { return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code)}; }

std::optional<DbError> exec(sqlite3* db, const char* sql) {
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return errorOf(db, rc);
  return std::nullopt;
}

// Returns a null Stmt on failure and fills err; err is left untouched on success, so test the
// statement and not err.
Stmt prepare(sqlite3* db, const char* sql, DbError& err) {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  if (rc != SQLITE_OK) err = errorOf(db, rc);
  return Stmt(s);
}

void bindText(sqlite3_stmt* s, int i, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may change or go away before the
  // statement is stepped.
  sqlite3_bind_text(s, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string columnBytes(sqlite3_stmt* s, int i) {
  // Ask for the pointer first and the size after it, the order SQLite recommends. A zero-length
  // value gives a null pointer, which becomes an empty string.
  const void* p = sqlite3_column_blob(s, i);
  int n = sqlite3_column_bytes(s, i);
  return p ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
}

std::optional<Db> openFile(const fs::path& file, int flags, DbError& err) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  // SQLite usually hands back a handle even when opening fails. Owning it before the test gets it
  // closed on that path too, after errorOf has read its message.
  Db db(raw);
  if (rc != SQLITE_OK) {
    err = errorOf(raw, rc);
    return std::nullopt;
  }
  sqlite3_extended_result_codes(raw, 1);
  // Waits up to 2 seconds for another connection's lock before a call reports busy.
  sqlite3_busy_timeout(raw, 2000);
  // A rollback journal and a full sync at every commit: a commit that returned is on the disk.
  if (auto e = exec(raw, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL")) {
    err = *e;
    return std::nullopt;
  }
  return db;
}

std::optional<long long> pragmaInt(sqlite3* db, const char* sql, DbError& err) {
  Stmt s = prepare(db, sql, err);
  if (!s) return std::nullopt;
  int rc = sqlite3_step(s.get());
  if (rc != SQLITE_ROW) {
    err = errorOf(db, rc);
    return std::nullopt;
  }
  return sqlite3_column_int64(s.get(), 0);
}

// Checks that an open file is one of ours: marked, one table of the expected columns, intact.
// Returns a description of the problem, or nullopt when the file is sound.
std::optional<DbError> checkSchema(sqlite3* db) {
  DbError err;
  auto appId = pragmaInt(db, "PRAGMA application_id", err);
  if (!appId) return err;
  auto version = pragmaInt(db, "PRAGMA user_version", err);
  if (!version) return err;
  // A zero-length file opens without an error but has 0 for both numbers, so it is refused here
  // like a foreign database.
  if (*appId != kApplicationId || *version != kSchemaVersion)
    return DbError{SQLITE_NOTADB, "not a save-store file (foreign or unknown version)"};

  Stmt s = prepare(db, "SELECT type, name FROM sqlite_schema", err);
  if (!s) return err;
  std::set<std::pair<std::string, std::string>> objects;
  int rc;
  while ((rc = sqlite3_step(s.get())) == SQLITE_ROW)
    objects.emplace(columnBytes(s.get(), 0), columnBytes(s.get(), 1));
  if (rc != SQLITE_DONE) return errorOf(db, rc);
  // The comparison is exact: an extra index, view or table makes the file count as foreign, just
  // as a missing table does.
  if (objects != std::set<std::pair<std::string, std::string>>{{"table", "store_values"}})
    return DbError{SQLITE_NOTADB, "unexpected tables"};

  Stmt cols = prepare(db, "SELECT name FROM pragma_table_info('store_values') ORDER BY cid", err);
  if (!cols) return err;
  std::vector<std::string> names;
  while ((rc = sqlite3_step(cols.get())) == SQLITE_ROW) names.push_back(columnBytes(cols.get(), 0));
  if (rc != SQLITE_DONE) return errorOf(db, rc);
  // The order matters as well as the names, hence the sort by cid in the query.
  if (names != std::vector<std::string>{"store", "key", "value"}) return DbError{SQLITE_NOTADB, "unexpected columns"};

  Stmt check = prepare(db, "PRAGMA integrity_check", err);
  if (!check) return err;
  rc = sqlite3_step(check.get());
  if (rc != SQLITE_ROW) return errorOf(db, rc);
  std::string result = columnBytes(check.get(), 0);
  if (result != "ok") {
    // The check's report runs over several lines; the log keeps one line per problem.
    std::replace(result.begin(), result.end(), '\n', ' ');
    return DbError{SQLITE_CORRUPT, "integrity check: " + result};
  }
  return std::nullopt;
}

enum class FileState { Missing, Sound, Damaged, Unreadable };

// The connection is set only in the state Sound and error only in Damaged and Unreadable; callers
// must look at state before using either.
struct Opened {
  FileState state = FileState::Missing;
  std::optional<Db> db;
  DbError error;
};

// Opens the existing file read-write (so that a journal left by an interrupted write is rolled
// back) and checks it. Never creates the file.
Opened openExisting(const fs::path& file) {
  Opened out;
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    // A path that cannot be examined, for example for lack of permission on the folder, is not
    // taken for missing, so write does not try to create a file there.
    out.state = ec ? FileState::Unreadable : FileState::Missing;
    if (ec) out.error = {SQLITE_CANTOPEN, ec.message()};
    return out;
  }
  // Without SQLITE_OPEN_CREATE a file that vanished after the test above gives an error and not a
  // new, empty database.
  auto db = openFile(file, SQLITE_OPEN_READWRITE, out.error);
  if (!db) {
    out.state = out.error.damaged() ? FileState::Damaged : FileState::Unreadable;
    return out;
  }
  // A header that only lets the file be read (a write version from the future) would make every
  // later save fail: such a file is treated as damaged and moved aside. A file the system itself
  // keeps us from writing is left as it is.
  if (sqlite3_db_readonly(db->get(), "main") == 1 && ::access(file.c_str(), W_OK) == 0) {
    out.state = FileState::Damaged;
    out.error = {SQLITE_READONLY, "the file opens read-only"};
    return out;
  }
  if (auto problem = checkSchema(db->get())) {
    out.error = *problem;
    // A lock held by another process, for instance, ends as Unreadable, which leaves the file
    // where it is.
    out.state = problem->damaged() ? FileState::Damaged : FileState::Unreadable;
    return out;
  }
  out.state = FileState::Sound;
  out.db = std::move(db);
  return out;
}

// UTC, so that names do not depend on the time zone. The text has 16 characters and uses none that
// are awkward in a file name.
std::string timeStamp() {
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// A rename is an entry in the folder, and syncing the file alone does not make that entry durable.
// This is a best effort: a failure is ignored.
void syncDir(const fs::path& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// Renames the file (and any journal beside it) to <file>.damaged-<time>; nothing is deleted.
void moveAside(const fs::path& file, const DbError& why) {
  std::string base = file.string() + ".damaged-" + timeStamp();
  fs::path target = base;
  std::error_code ec;
  // Two files moved within the same second would get the same name; the second one gets "-2", the
  // next "-3". If the existence test itself fails the loop ends, and the rename reports the
  // trouble.
  for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
  fs::rename(file, target, ec);
  if (ec) {
    spdlog::error("save stores: {} is damaged ({}) and could not be moved aside to {}: {}; the stores start empty",
                  file.string(), why.message, target.string(), ec.message());
    return;
  }
  // Side files belong to the database by name. A journal left under the old name could be applied
  // to the new file that is later created there.
  for (const char* side : {"-journal", "-wal", "-shm"}) {
    fs::path from = file.string() + side;
    std::error_code sideEc;
    if (fs::exists(from, sideEc)) fs::rename(from, target.string() + side, sideEc);
  }
  spdlog::warn("save stores: {} is damaged ({}); moved aside to {}; the stores start empty", file.string(),
               why.message, target.string());
}

// Makes a new, empty store file. The schema is built under a temporary name and renamed into
// place, so the file at the real name is never a half-made database.
std::optional<DbError> createFile(const fs::path& dir, const fs::path& file) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return DbError{SQLITE_CANTOPEN, "cannot make the folder " + dir.string() + ": " + ec.message()};
  fs::path tmp = file.string() + ".new";
  // A creation that was interrupted may have left these two behind. An old table would make CREATE
  // TABLE fail, and an old journal could be played back into the new file.
  fs::remove(tmp, ec);
  fs::remove(tmp.string() + "-journal", ec);
  {
    // This block closes the connection before the rename below, so that SQLite is done with the
    // temporary name.
    DbError err;
    auto db = openFile(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, err);
    if (!db) return err;
    // The table and both marks are committed in one transaction, and checkSchema requires them
    // together.
    std::string sql = "BEGIN; " + std::string(kCreateSql) + "; PRAGMA application_id=" +
                      std::to_string(kApplicationId) + "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                      "; COMMIT";
    if (auto e = exec(db->get(), sql.c_str())) return e;
  }
  // Both names are in the same folder, so the rename stays within one file system and replaces the
  // name in a single step.
  fs::rename(tmp, file, ec);
  if (ec) return DbError{SQLITE_CANTOPEN, "cannot rename " + tmp.string() + ": " + ec.message()};
  syncDir(dir);
  return std::nullopt;
}

}  // namespace

// One store: the keys in memory, written through the owner.
class SqliteStores::NamedStore : public Store {
 public:
  // Keeps a reference to the owner, which holds the stores in stores_. A Store obtained from open
  // must not be used after the SqliteStores is gone.
  NamedStore(SqliteStores& owner, std::string name, std::map<std::string, Value> values)
      : owner_(owner), name_(std::move(name)), values_(std::move(values)) {}

  std::optional<Value> get(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  }
  // Changes memory only; nothing reaches the disk until flush.
  void set(const std::string& key, Value v) override { values_[key] = std::move(v); }
  bool holdsAnyKey() const override { return !values_.empty(); }
  std::size_t size() const override { return values_.size(); }
  std::vector<std::string> keys() const override {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
  }
  bool flush() override { return owner_.write(name_, values_); }
  // Unlike set, this goes to the disk without waiting for flush. The memory is emptied even if the
  // deletion on disk fails, which is only logged.
  void clear() override {
    values_.clear();
    owner_.clearOnDisk(name_);
  }

 private:
  SqliteStores& owner_;
  std::string name_;
  std::map<std::string, Value> values_;
};

// Leaves both the folder and the file uncreated when they are missing. In each failing case
// loaded_ stays empty, so open then hands out empty stores. The connection used for reading is
// closed when the constructor returns.
SqliteStores::SqliteStores(std::filesystem::path dataDir) : dir_(std::move(dataDir)), file_(dir_ / kFileName) {
  Opened opened = openExisting(file_);
  if (opened.state == FileState::Missing) return;
  if (opened.state == FileState::Damaged) {
    moveAside(file_, opened.error);
    return;
  }
  if (opened.state == FileState::Unreadable) {
    spdlog::warn("save stores: cannot read {} ({}); the stores start empty", file_.string(), opened.error.message);
    return;
  }
  sqlite3* db = opened.db->get();
  DbError err;
  Stmt s = prepare(db, "SELECT store, key, value FROM store_values", err);
  std::map<std::string, std::map<std::string, Value>> rows;
  // SQLITE_ROW is only a starting value that the first step replaces. If prepare failed, the loop
  // is skipped and its error code reaches the test below.
  int rc = s ? SQLITE_ROW : err.code;
  while (s && (rc = sqlite3_step(s.get())) == SQLITE_ROW) {
    std::string store = columnBytes(s.get(), 0);
    std::string key = columnBytes(s.get(), 1);
    // One undecodable value does not stop the rest from loading. Its row stays in the file until
    // the store is next flushed or cleared.
    if (auto v = decodeValue(columnBytes(s.get(), 2)))
      rows[store][key] = std::move(*v);
    else
      spdlog::warn("save stores: {}: the value of \"{}\" in store \"{}\" cannot be read; it reads as absent",
                   file_.string(), key, store);
  }
  if (rc != SQLITE_DONE) {
    // The message is copied first because it lives in the connection, and the statement and the
    // connection are then released before the file may be renamed.
    DbError failure = s ? errorOf(db, rc) : err;
    s.reset();
    opened.db.reset();
    if (failure.damaged()) {
      moveAside(file_, failure);
    } else {
      spdlog::warn("save stores: cannot read {} ({}); the stores start empty", file_.string(), failure.message);
    }
    return;
  }
  // Reached only after a complete read, so rows gathered before a failure are never used in part.
  loaded_ = std::move(rows);
}

// Defined here because NamedStore is complete only in this file, which the unique_ptr in stores_
// needs. Nothing is flushed: changes since the last flush are lost.
SqliteStores::~SqliteStores() = default;

// Opening a name again returns the same object. The map holds pointers, so a returned reference
// stays valid while further stores are opened.
Store& SqliteStores::open(const std::string& name) {
  auto it = stores_.find(name);
  if (it != stores_.end()) return *it->second;
  std::map<std::string, Value> values;
  if (auto l = loaded_.find(name); l != loaded_.end()) {
    values = std::move(l->second);
    // From here on the NamedStore has the only copy in memory; an entry left behind would be empty
    // after the move.
    loaded_.erase(l);
  }
  auto store = std::make_unique<NamedStore>(*this, name, std::move(values));
  return *stores_.emplace(name, std::move(store)).first->second;
}

// Replaces the rows of one store with the given map and leaves other stores' rows alone. Returns
// true only after the commit has succeeded.
bool SqliteStores::write(const std::string& name, const std::map<std::string, Value>& values) {
  auto fail = [&](const DbError& e) {
    spdlog::error("save stores: writing store \"{}\" to {} failed: {}", name, file_.string(), e.message);
    return false;
  };
  Opened opened = openExisting(file_);
  // The file can go bad after start-up. The replacement holds only this store's rows; the others
  // return to disk as they are flushed.
  if (opened.state == FileState::Damaged) {
    moveAside(file_, opened.error);
    opened.state = FileState::Missing;
  }
  if (opened.state == FileState::Missing) {
    if (auto e = createFile(dir_, file_)) return fail(*e);
    // The new file goes through the same checks as an old one, and this also supplies the
    // connection for the transaction.
    opened = openExisting(file_);
  }
  if (opened.state != FileState::Sound) return fail(opened.error);
  sqlite3* db = opened.db->get();

  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not halfway
  // through the changes.
  if (auto e = exec(db, "BEGIN IMMEDIATE")) return fail(*e);
  DbError err;
  auto rollback = [&](const DbError& e) {
    // The caller has already built e from the connection's message, which this ROLLBACK would
    // otherwise overwrite.
    exec(db, "ROLLBACK");
    return fail(e);
  };
  {
    // Deleting first removes keys that no longer exist in memory and keeps the inserts from
    // colliding with the primary key. The enclosing block finalizes both statements before COMMIT.
    Stmt del = prepare(db, "DELETE FROM store_values WHERE store = ?1", err);
    if (!del) return rollback(err);
    bindText(del.get(), 1, name);
    if (int rc = sqlite3_step(del.get()); rc != SQLITE_DONE) return rollback(errorOf(db, rc));
    Stmt ins = prepare(db, "INSERT INTO store_values (store, key, value) VALUES (?1, ?2, ?3)", err);
    if (!ins) return rollback(err);
    for (const auto& [key, v] : values) {
      std::string bytes = encodeValue(v);
      // A statement that has been stepped must be reset before it takes new bindings; on the first
      // pass this does nothing.
      sqlite3_reset(ins.get());
      bindText(ins.get(), 1, name);
      bindText(ins.get(), 2, key);
      sqlite3_bind_blob(ins.get(), 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      if (int rc = sqlite3_step(ins.get()); rc != SQLITE_DONE) return rollback(errorOf(db, rc));
    }
  }
  // A failed commit can leave the transaction open, so it is rolled back too.
  if (auto e = exec(db, "COMMIT")) return rollback(*e);
  return true;
}

// A single DELETE outside BEGIN is a transaction of its own. A damaged file is only logged here;
// the next write moves it aside.
void SqliteStores::clearOnDisk(const std::string& name) {
  Opened opened = openExisting(file_);
  if (opened.state == FileState::Missing) return;  // nothing on disk to clear
  if (opened.state != FileState::Sound) {
    spdlog::error("save stores: clearing store \"{}\" in {} failed: {}", name, file_.string(), opened.error.message);
    return;
  }
  sqlite3* db = opened.db->get();
  DbError err;
  Stmt del = prepare(db, "DELETE FROM store_values WHERE store = ?1", err);
  // The comma expression binds the name and then steps, and rc takes the result of the step.
  // Without a statement the error from prepare is used.
  int rc = del ? (bindText(del.get(), 1, name), sqlite3_step(del.get())) : err.code;
  if (rc != SQLITE_DONE)
    spdlog::error("save stores: clearing store \"{}\" in {} failed: {}", name, file_.string(),
                  del ? sqlite3_errmsg(db) : err.message);
}

// Reads the file afresh, so it shows what was last committed and not unflushed changes. A missing
// file, a failed read, an absent key and an undecodable value all give nullopt.
std::optional<Value> SqliteStores::onDisk(const std::string& name, const std::string& key) {
  Opened opened = openExisting(file_);
  if (opened.state != FileState::Sound) return std::nullopt;
  sqlite3* db = opened.db->get();
  DbError err;
  Stmt s = prepare(db, "SELECT value FROM store_values WHERE store = ?1 AND key = ?2", err);
  if (!s) return std::nullopt;
  bindText(s.get(), 1, name);
  bindText(s.get(), 2, key);
  if (sqlite3_step(s.get()) != SQLITE_ROW) return std::nullopt;
  auto v = decodeValue(columnBytes(s.get(), 0));
  if (!v) spdlog::warn("save stores: {}: the value of \"{}\" in store \"{}\" cannot be read", file_.string(), key, name);
  return v;
}

// Counts rows without decoding them, so unreadable values are included. A failure gives 0, the
// same as an empty store.
std::size_t SqliteStores::keysOnDisk(const std::string& name) {
  Opened opened = openExisting(file_);
  if (opened.state != FileState::Sound) return 0;
  sqlite3* db = opened.db->get();
  DbError err;
  Stmt s = prepare(db, "SELECT count(*) FROM store_values WHERE store = ?1", err);
  if (!s) return 0;
  bindText(s.get(), 1, name);
  if (sqlite3_step(s.get()) != SQLITE_ROW) return 0;
  return static_cast<std::size_t>(sqlite3_column_int64(s.get(), 0));
}

}  // namespace platform
