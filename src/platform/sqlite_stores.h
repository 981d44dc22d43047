#pragma once
// Named key-value stores kept in one SQLite database file in a data folder.
//
// Every store lives in memory; flush() writes one store's rows in one transaction, clear() empties
// the store in memory and on disk. The folder is made and tried with a write at start-up; the file
// is made on the first flush. The file is checked when it is opened, and one connection with its
// statements prepared stays open to it; it keeps a write-ahead log synced at every commit (a file
// with a rollback journal, from before, is converted when it is opened). A damaged or foreign file
// is renamed aside (never deleted), logged, and the stores start empty.
//
// A file that cannot be read (another program holds it) is read again when a store is opened and
// between frames; until it has been read, nothing is written over it. A write that finds the file
// busy waits only a few milliseconds; it stays pending, with the newest state flushed, and is tried
// again between frames, at the next flush and once more, waiting longer, when the stores close.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services.h"

namespace platform {

// $XDG_DATA_HOME/vorn-escape/, else ~/.local/share/vorn-escape/.
std::filesystem::path defaultDataDir();

// How long the stores wait for a file another program holds, in milliseconds.
struct StoreWaits {
  int startUp = 100;  // the first read
  int open = 250;     // reading again when a store is opened, before a game looks at it
  int save = 5;       // a flush, a clear and the retries between frames: never more than a few ms
  int close = 2000;   // what is still pending when the stores close
  std::int64_t retryEvery = 250;  // between frames, at most one retry in this many ms of the app's clock
};

// A failed read or write of the file: SQLite's result code, its message, and the system's error
// number when one is known.
struct StoreFailure {
  int code = 0;
  std::string message;
  int sysErrno = 0;
};

struct StoreConnection;

class SqliteStores : public Stores {
 public:
  static constexpr const char* kFileName = "stores.sqlite3";

  explicit SqliteStores(std::filesystem::path dataDir, StoreWaits waits = {});
  ~SqliteStores() override;  // writes what is still pending
  SqliteStores(const SqliteStores&) = delete;
  SqliteStores& operator=(const SqliteStores&) = delete;

  Store& open(const std::string& name) override;
  std::optional<Value> onDisk(const std::string& name, const std::string& key) override;
  std::size_t keysOnDisk(const std::string& name) override;
  std::optional<std::string> saveProblem() const override;
  void retry(std::int64_t nowMs) override;

  const std::filesystem::path& databaseFile() const { return file_; }

 private:
  class NamedStore;
  bool readFile(int waitMs);
  void adopt(std::map<std::string, std::map<std::string, Value>> rows);
  using Rows = std::map<std::string, Value>;
  bool flush(NamedStore& store);
  bool writePending(NamedStore& store, int waitMs);
  bool write(NamedStore& store, const Rows& rows, int waitMs);
  std::optional<StoreFailure> writeRows(const std::string& name, const Rows& rows, int waitMs);
  StoreConnection* connection();

  std::filesystem::path dir_;
  std::filesystem::path file_;
  StoreWaits waits_;
  bool read_ = false;                          // the file's rows are known (or there was no file)
  std::optional<StoreFailure> unreadable_;     // why the file could not be read, while !read_
  std::optional<StoreFailure> folderProblem_;  // the start-up check's finding, until a write works
  std::optional<std::int64_t> lastRetry_;
  std::map<std::string, std::map<std::string, Value>> loaded_;  // read, not yet opened
  std::map<std::string, std::unique_ptr<NamedStore>> stores_;
  std::unique_ptr<StoreConnection> conn_;  // kept open from the first read or write
};

}  // namespace platform
