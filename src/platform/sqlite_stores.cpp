#include "platform/sqlite_stores.h"

#include <errno.h>
#include <fcntl.h>
#include <pwd.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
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

using DbError = StoreFailure;

bool damaged(const DbError& e) {
  const int primary = e.code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

bool busy(const DbError& e) {
  const int primary = e.code & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

DbError errorOf(sqlite3* db, int code) {
  return {code, db ? sqlite3_errmsg(db) : sqlite3_errstr(code), db ? sqlite3_system_errno(db) : 0};
}

DbError fileError(const std::string& what, const std::error_code& ec) {
  return {SQLITE_CANTOPEN, what + ": " + ec.message(), ec.value()};
}

// A failure in a few words for the player.
std::string inWords(const DbError& e) {
  const int primary = e.code & 0xff;
  if (busy(e)) return "another program is using the save file";
  if (primary == SQLITE_FULL) return "the disk is full";
  switch (e.sysErrno) {
    case ENOSPC:
    case EDQUOT: return "the disk is full";
    case EFBIG: return "the file size limit is reached";
    case EROFS: return "the disk is read-only";
    case EACCES:
    case EPERM: return "no permission to write the save folder";
    case ENOTDIR:
    case EEXIST: return "a file is in the way of the save folder";
    default: break;
  }
  if (primary == SQLITE_READONLY || primary == SQLITE_PERM) return "the save file is read-only";
  if (e.code == SQLITE_IOERR_WRITE) {
    // SQLite keeps no errno for a refused write; a limit on file sizes is the usual cause.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
      return "the file size limit is reached";
    return "the disk refused the write";
  }
  return "the save file cannot be written";
}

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

std::optional<Db> openFile(const fs::path& file, int flags, int waitMs, DbError& err) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  Db db(raw);
  if (rc != SQLITE_OK) {
    err = errorOf(raw, rc);
    return std::nullopt;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, waitMs);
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

}  // namespace

// The connection kept open to the file, with its statements prepared once.
struct StoreConnection {
  Db db;
  Stmt keysOf, replace, remove, valueOf, countOf;

  sqlite3* get() const { return db.get(); }

  // Makes the file's rows of one store exactly `rows`, in one transaction: each row replaced,
  // keys no longer held deleted.
  std::optional<DbError> write(const std::string& name, const std::map<std::string, Value>& rows, int waitMs) {
    sqlite3* raw = get();
    sqlite3_busy_timeout(raw, waitMs);
    if (auto e = exec(raw, "BEGIN IMMEDIATE")) return e;
    auto rollback = [&](const DbError& e) {
      exec(raw, "ROLLBACK");
      return e;
    };
    std::vector<std::string> gone;
    bindText(keysOf.get(), 1, name);
    int rc;
    while ((rc = sqlite3_step(keysOf.get())) == SQLITE_ROW)
      if (std::string key = columnBytes(keysOf.get(), 0); !rows.count(key)) gone.push_back(std::move(key));
    sqlite3_reset(keysOf.get());
    if (rc != SQLITE_DONE) return rollback(errorOf(raw, rc));
    for (const auto& key : gone) {
      bindText(remove.get(), 1, name);
      bindText(remove.get(), 2, key);
      rc = sqlite3_step(remove.get());
      sqlite3_reset(remove.get());
      if (rc != SQLITE_DONE) return rollback(errorOf(raw, rc));
    }
    for (const auto& [key, v] : rows) {
      const std::string bytes = encodeValue(v);
      bindText(replace.get(), 1, name);
      bindText(replace.get(), 2, key);
      sqlite3_bind_blob(replace.get(), 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
      rc = sqlite3_step(replace.get());
      sqlite3_reset(replace.get());
      if (rc != SQLITE_DONE) return rollback(errorOf(raw, rc));
    }
    if (auto e = exec(raw, "COMMIT")) return rollback(*e);
    return std::nullopt;
  }
};

namespace {

struct Opened {
  FileState state = FileState::Missing;
  std::unique_ptr<StoreConnection> conn;
  DbError error;
};

// Opens the existing file read-write (so that a journal left by an interrupted write is rolled
// back), checks it and prepares the statements. Never creates the file. `alone`: the connection
// keeps the file to itself and needs no shared-memory file beside it.
Opened openChecked(const fs::path& file, int waitMs, bool alone) {
  Opened out;
  std::error_code ec;
  if (!fs::exists(file, ec)) {
    out.state = ec ? FileState::Unreadable : FileState::Missing;
    if (ec) out.error = fileError("cannot look for the file", ec);
    return out;
  }
  auto db = openFile(file, SQLITE_OPEN_READWRITE, waitMs, out.error);
  if (!db) {
    out.state = damaged(out.error) ? FileState::Damaged : FileState::Unreadable;
    return out;
  }
  if (alone) exec(db->get(), "PRAGMA locking_mode=EXCLUSIVE");
  if (auto problem = checkSchema(db->get())) {
    out.error = *problem;
    out.state = damaged(*problem) ? FileState::Damaged : FileState::Unreadable;
    return out;
  }
  // A header that only lets the file be read (a write version from the future) would make every
  // later save fail: such a file is treated as damaged and moved aside. A file the system itself
  // keeps us from writing is left as it is. (The check has read the header by now.)
  if (sqlite3_db_readonly(db->get(), "main") == 1 && ::access(file.c_str(), W_OK) == 0) {
    out.state = FileState::Damaged;
    out.error = {SQLITE_READONLY, "the file opens read-only"};
    return out;
  }
  // A write-ahead log with a full sync at every commit: a commit that returned is on the disk, at
  // one sync a save. A file of the rollback-journal kind (from before) is converted here; where
  // that cannot be done, the file keeps its journal, which is as safe.
  if (auto e = exec(db->get(), "PRAGMA journal_mode=WAL"))
    spdlog::debug("save stores: {} keeps its rollback journal: {}", file.string(), e->message);
  auto conn = std::make_unique<StoreConnection>();
  conn->db = std::move(*db);
  sqlite3* raw = conn->get();
  DbError err;
  if (auto e = exec(raw, "PRAGMA synchronous=FULL")) err = *e;
  conn->keysOf = prepare(raw, "SELECT key FROM store_values WHERE store = ?1", err);
  conn->replace = prepare(raw,
                         "INSERT OR REPLACE INTO store_values (store, key, value) VALUES (?1, ?2, ?3)",
                         err);
  conn->remove = prepare(raw, "DELETE FROM store_values WHERE store = ?1 AND key = ?2", err);
  conn->valueOf = prepare(raw, "SELECT value FROM store_values WHERE store = ?1 AND key = ?2", err);
  conn->countOf = prepare(raw, "SELECT count(*) FROM store_values WHERE store = ?1", err);
  if (err.code != SQLITE_OK) {
    out.state = FileState::Unreadable;
    out.error = err;
    return out;
  }
  out.state = FileState::Sound;
  out.conn = std::move(conn);
  return out;
}

bool sharedMemoryFailed(const DbError& e) {
  return e.code == SQLITE_IOERR_SHMOPEN || e.code == SQLITE_IOERR_SHMSIZE || e.code == SQLITE_IOERR_SHMMAP;
}

// The write-ahead log's shared-memory file cannot be made when the disk is full: the file is then
// opened for this app alone, which needs none, so that the save can still be read.
Opened openExisting(const fs::path& file, int waitMs) {
  Opened out = openChecked(file, waitMs, false);
  if (out.state != FileState::Unreadable || !sharedMemoryFailed(out.error)) return out;
  return openChecked(file, waitMs, true);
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
std::optional<DbError> createFile(const fs::path& dir, const fs::path& file, int waitMs) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return fileError("cannot make the folder " + dir.string(), ec);
  fs::path tmp = file.string() + ".new";
  fs::remove(tmp, ec);
  fs::remove(tmp.string() + "-journal", ec);
  {
    DbError err;
    auto db = openFile(tmp, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, waitMs, err);
    if (!db) return err;
    // Made with a rollback journal, which leaves no file beside it once closed; converted on open.
    std::string sql = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; BEGIN; " + std::string(kCreateSql) + "; PRAGMA application_id=" +
                      std::to_string(kApplicationId) + "; PRAGMA user_version=" + std::to_string(kSchemaVersion) +
                      "; COMMIT";
    if (auto e = exec(db->get(), sql.c_str())) return e;
  }
  fs::rename(tmp, file, ec);
  if (ec) return fileError("cannot rename " + tmp.string(), ec);
  syncDir(dir);
  return std::nullopt;
}

// Makes the data folder and tries a write in it: a small file, synced and removed again.
std::optional<DbError> checkFolder(const fs::path& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return fileError("cannot make the folder", ec);
  const fs::path probe = dir / ".write-check";
  const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return fileError("cannot write in the folder", std::error_code(errno, std::generic_category()));
  const bool ok = ::write(fd, "x", 1) == 1 && ::fsync(fd) == 0;
  const int err = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!ok) return fileError("cannot write in the folder", std::error_code(err, std::generic_category()));
  return std::nullopt;
}

}  // namespace

// One store: the keys in memory, and what of them the disk must still be made to hold.
class SqliteStores::NamedStore : public Store {
 public:
  NamedStore(SqliteStores& owner, std::string name, Rows values)
      : name(std::move(name)), values(std::move(values)), owner_(owner) {}

  std::optional<Value> get(const std::string& key) const override {
    auto it = values.find(key);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
  void set(const std::string& key, Value v) override {
    values[key] = std::move(v);
    touched = true;
  }
  bool holdsAnyKey() const override { return !values.empty(); }
  std::size_t size() const override { return values.size(); }
  std::vector<std::string> keys() const override {
    std::vector<std::string> out;
    for (const auto& [k, v] : values) out.push_back(k);
    return out;
  }
  bool flush() override { return owner_.flush(*this); }
  void clear() override {
    values.clear();
    touched = true;
    owner_.flush(*this);
  }

  // A write that failed: kept for the next try; logged when its reason is new.
  void failed(const DbError& why, const fs::path& file) {
    failure = why;
    const std::string words = inWords(why);
    if (words == loggedFailure) return;
    loggedFailure = words;
    spdlog::error("save stores: writing store \"{}\" to {} failed: {}; it is tried again with the newest state",
                  name, file.string(), why.message);
  }
  void written(const fs::path& file) {
    if (failure) spdlog::info("save stores: store \"{}\" is written to {} now", name, file.string());
    pending.reset();
    failure.reset();
    loggedFailure.clear();
  }

  const std::string name;
  Rows values;
  bool touched = false;         // set or cleared since it was opened: the memory is newer than the file
  std::optional<Rows> pending;  // flushed, not yet on disk
  std::optional<DbError> failure;
  std::string loggedFailure;  // the reason last logged, in words

 private:
  SqliteStores& owner_;
};

SqliteStores::SqliteStores(std::filesystem::path dataDir, StoreWaits waits)
    : dir_(std::move(dataDir)), file_(dir_ / kFileName), waits_(waits) {
  if (auto problem = checkFolder(dir_)) {
    spdlog::error("save stores: the data folder {} cannot be written ({}); progress cannot be saved", dir_.string(),
                  problem->message);
    folderProblem_ = problem;
  }
  readFile(waits_.startUp);
  std::error_code ec;
  if (!folderProblem_ && fs::is_regular_file(file_, ec) && ::access(file_.c_str(), W_OK) != 0) {
    folderProblem_ = fileError("the file cannot be written", std::error_code(errno, std::generic_category()));
    spdlog::error("save stores: {} cannot be written ({}); progress cannot be saved", file_.string(),
                  folderProblem_->message);
  }
}

SqliteStores::~SqliteStores() {
  for (auto& [name, store] : stores_)
    if (store->pending) writePending(*store, waits_.close);
}

// Reads every store's rows; false (logged) when the file is there but cannot be read just now.
bool SqliteStores::readFile(int waitMs) {
  auto unreadable = [&](const DbError& why) {
    if (!unreadable_ || inWords(*unreadable_) != inWords(why))
      spdlog::warn("save stores: cannot read {} ({}); nothing is written over it until it is read", file_.string(),
                   why.message);
    unreadable_ = why;
    return false;
  };
  Opened opened = openExisting(file_, waitMs);
  std::map<std::string, Rows> rows;
  if (opened.state == FileState::Damaged) {
    moveAside(file_, opened.error);
  } else if (opened.state == FileState::Unreadable) {
    return unreadable(opened.error);
  } else if (opened.state == FileState::Sound) {
    sqlite3* db = opened.conn->get();
    DbError err;
    Stmt s = prepare(db, "SELECT store, key, value FROM store_values", err);
    int rc = s ? SQLITE_ROW : err.code;
    while (s && (rc = sqlite3_step(s.get())) == SQLITE_ROW) {
      std::string store = columnBytes(s.get(), 0);
      std::string key = columnBytes(s.get(), 1);
      if (auto v = decodeValue(columnBytes(s.get(), 2)))
        rows[store][key] = std::move(*v);
      else
        spdlog::warn("save stores: {}: the value of \"{}\" in store \"{}\" cannot be read; it reads as absent",
                     file_.string(), key, store);
    }
    if (rc != SQLITE_DONE) {
      DbError failure = s ? errorOf(db, rc) : err;
      s.reset();
      opened.conn.reset();
      if (!damaged(failure)) return unreadable(failure);
      moveAside(file_, failure);
      rows.clear();
    }
  }
  conn_ = std::move(opened.conn);
  if (unreadable_) spdlog::info("save stores: {} is read now", file_.string());
  unreadable_.reset();
  adopt(std::move(rows));
  return true;
}

// The rows read: a store changed in memory since it was opened keeps its memory, which is newer.
void SqliteStores::adopt(std::map<std::string, Rows> rows) {
  read_ = true;
  for (auto& [name, store] : stores_) {
    auto it = rows.find(name);
    if (!store->touched) store->values = it == rows.end() ? Rows{} : std::move(it->second);
    if (it != rows.end()) rows.erase(it);
  }
  loaded_ = std::move(rows);
}

Store& SqliteStores::open(const std::string& name) {
  if (!read_) readFile(waits_.open);
  auto it = stores_.find(name);
  if (it != stores_.end()) return *it->second;
  Rows values;
  if (auto l = loaded_.find(name); l != loaded_.end()) {
    values = std::move(l->second);
    loaded_.erase(l);
  }
  auto store = std::make_unique<NamedStore>(*this, name, std::move(values));
  return *stores_.emplace(name, std::move(store)).first->second;
}

bool SqliteStores::flush(NamedStore& store) {
  if (!store.touched && !read_) return readFile(waits_.save);  // nothing of its own to write yet
  if (write(store, store.values, waits_.save)) return true;
  store.pending = store.values;  // kept for the next try
  return false;
}

bool SqliteStores::writePending(NamedStore& store, int waitMs) {
  return !store.pending || write(store, *store.pending, waitMs);
}

// Writes one state of a store; never over a file whose rows have not been read.
bool SqliteStores::write(NamedStore& store, const Rows& rows, int waitMs) {
  if (!read_ && !readFile(waitMs)) {
    store.failed(*unreadable_, file_);
    return false;
  }
  if (auto e = writeRows(store.name, rows, waitMs)) {
    store.failed(*e, file_);
    return false;
  }
  // Rows written show the folder works now (a clear with no file wrote nothing).
  if (!rows.empty()) folderProblem_.reset();
  store.written(file_);
  return true;
}

void SqliteStores::retry(std::int64_t nowMs) {
  const bool pending = std::any_of(stores_.begin(), stores_.end(), [](const auto& s) { return s.second->pending.has_value(); });
  if (read_ && !pending) return;
  if (lastRetry_ && nowMs >= *lastRetry_ && nowMs - *lastRetry_ < waits_.retryEvery) return;
  lastRetry_ = nowMs;
  if (!read_ && !readFile(waits_.save)) return;
  for (auto& [name, store] : stores_)
    if (store->pending) writePending(*store, waits_.save);
}

std::optional<std::string> SqliteStores::saveProblem() const {
  if (folderProblem_) return inWords(*folderProblem_);
  if (!read_ && unreadable_) return busy(*unreadable_) ? inWords(*unreadable_) : "the save file cannot be read";
  for (const auto& [name, store] : stores_)
    if (store->failure) return inWords(*store->failure);
  return std::nullopt;
}

// Writes through the kept connection, opening (or first making) the file when there is none. A
// file found damaged is moved aside and the rows go to a new one. Nothing to clear in a file that
// does not exist makes no file.
std::optional<StoreFailure> SqliteStores::writeRows(const std::string& name, const Rows& rows, int waitMs) {
  for (int attempt = 0;; ++attempt) {
    if (!conn_) {
      Opened opened = openExisting(file_, waitMs);
      if (opened.state == FileState::Damaged) {
        moveAside(file_, opened.error);
        opened.state = FileState::Missing;
      }
      if (opened.state == FileState::Missing) {
        if (rows.empty()) return std::nullopt;
        if (auto e = createFile(dir_, file_, waitMs)) return e;
        opened = openExisting(file_, waitMs);
      }
      if (opened.state != FileState::Sound) return opened.error;
      conn_ = std::move(opened.conn);
    }
    auto failure = conn_->write(name, rows, waitMs);
    if (!failure || !damaged(*failure) || attempt > 0) return failure;
    conn_.reset();
    moveAside(file_, *failure);
  }
}

// The kept connection, opened when the file is there and sound; null otherwise.
StoreConnection* SqliteStores::connection() {
  if (!conn_) {
    Opened opened = openExisting(file_, waits_.save);
    if (opened.state == FileState::Sound) conn_ = std::move(opened.conn);
  }
  return conn_.get();
}

std::optional<Value> SqliteStores::onDisk(const std::string& name, const std::string& key) {
  StoreConnection* c = connection();
  if (!c) return std::nullopt;
  sqlite3_stmt* s = c->valueOf.get();
  bindText(s, 1, name);
  bindText(s, 2, key);
  std::optional<std::string> bytes;
  if (sqlite3_step(s) == SQLITE_ROW) bytes = columnBytes(s, 0);
  sqlite3_reset(s);
  if (!bytes) return std::nullopt;
  auto v = decodeValue(*bytes);
  if (!v) spdlog::warn("save stores: {}: the value of \"{}\" in store \"{}\" cannot be read", file_.string(), key, name);
  return v;
}

std::size_t SqliteStores::keysOnDisk(const std::string& name) {
  StoreConnection* c = connection();
  if (!c) return 0;
  sqlite3_stmt* s = c->countOf.get();
  bindText(s, 1, name);
  std::size_t n = sqlite3_step(s) == SQLITE_ROW ? static_cast<std::size_t>(sqlite3_column_int64(s, 0)) : 0;
  sqlite3_reset(s);
  return n;
}

}  // namespace platform
