#pragma once
// Named key-value stores kept in one SQLite database file in a data folder.
//
// Every store lives in memory; flush() writes one store's rows in one transaction, cleared keys
// leave the disk at once. The file and its folder are made on the first flush. A damaged or foreign
// file found at start-up is renamed aside (never deleted), logged, and the stores start empty.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/services.h"

namespace platform {

// $XDG_DATA_HOME/vorn-escape/, else ~/.local/share/vorn-escape/.
std::filesystem::path defaultDataDir();

class SqliteStores : public Stores {
 public:
  static constexpr const char* kFileName = "stores.sqlite3";

  explicit SqliteStores(std::filesystem::path dataDir);
  ~SqliteStores() override;
  SqliteStores(const SqliteStores&) = delete;
  SqliteStores& operator=(const SqliteStores&) = delete;

  Store& open(const std::string& name) override;
  std::optional<Value> onDisk(const std::string& name, const std::string& key) override;
  std::size_t keysOnDisk(const std::string& name) override;

  const std::filesystem::path& databaseFile() const { return file_; }

 private:
  class NamedStore;
  bool write(const std::string& name, const std::map<std::string, Value>& values);
  void clearOnDisk(const std::string& name);

  std::filesystem::path dir_;
  std::filesystem::path file_;
  std::map<std::string, std::map<std::string, Value>> loaded_;  // read at start-up, not yet opened
  std::map<std::string, std::unique_ptr<NamedStore>> stores_;
};

}  // namespace platform
