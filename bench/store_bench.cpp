// One save of a game's run (every key set, then one flush) against a bare durable SQLite
// transaction that writes the same rows: a kept connection, one prepared statement, WAL with
// synchronous=FULL. Both go to files in one folder on the disk (VORN_BENCH_DIR, else the system's
// temporary folder), so that their syncs cost what a player's disk costs. The side-by-side case
// runs the two in turn in each iteration and reports their mean times and the ratio.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "controller/records.h"
#include "platform/log.h"
#include "platform/sqlite_stores.h"
#include "platform/value_codec.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using stage::Value;

// A fresh folder for the files, removed at the end.
class BenchDir {
 public:
  BenchDir() {
    const char* base = std::getenv("VORN_BENCH_DIR");
    std::string pattern = ((base && *base ? fs::path(base) : fs::temp_directory_path()) / "vorn-store-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~BenchDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  BenchDir(const BenchDir&) = delete;
  BenchDir& operator=(const BenchDir&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// What game 1's save writes: every key of its record, the countdown and the score.
std::map<std::string, Value> gameOneSave(int score) {
  controller::Records records;
  std::map<std::string, Value> rows;
  for (const auto& key : controller::recordKeys(1)) rows[key] = *controller::recordMember(records, 1, key);
  rows["timeCnt"] = 412.5;
  rows["score"] = score;
  return rows;
}

// The bare transaction: the rows' encoded values written with one prepared statement.
class BareTransaction {
 public:
  explicit BareTransaction(const fs::path& file) {
    sqlite3_open(file.c_str(), &db_);
    sqlite3_exec(db_,
                 "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; "
                 "CREATE TABLE IF NOT EXISTS store_values (store TEXT NOT NULL, key TEXT NOT NULL, "
                 "value BLOB NOT NULL, PRIMARY KEY (store, key)) WITHOUT ROWID",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO store_values (store, key, value) VALUES (?1, ?2, ?3)", -1,
                       &insert_, nullptr);
  }
  ~BareTransaction() {
    sqlite3_finalize(insert_);
    sqlite3_close(db_);
  }
  BareTransaction(const BareTransaction&) = delete;
  BareTransaction& operator=(const BareTransaction&) = delete;

  bool write(const std::vector<std::pair<std::string, std::string>>& rows) {
    bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const auto& [key, bytes] : rows) {
      sqlite3_reset(insert_);
      sqlite3_bind_text(insert_, 1, "VornEscape1", -1, SQLITE_STATIC);
      sqlite3_bind_text(insert_, 2, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_blob(insert_, 3, bytes.data(), static_cast<int>(bytes.size()), SQLITE_STATIC);
      ok = sqlite3_step(insert_) == SQLITE_DONE && ok;
    }
    return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
  }

 private:
  sqlite3* db_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
};

std::vector<std::pair<std::string, std::string>> encoded(const std::map<std::string, Value>& rows) {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [key, value] : rows) out.emplace_back(key, platform::encodeValue(value));
  return out;
}

bool save(platform::Store& store, const std::map<std::string, Value>& rows) {
  for (const auto& [key, value] : rows) store.set(key, value);
  return store.flush();
}

void BM_Save(benchmark::State& state) {
  platform::initLog("off");
  BenchDir dir;
  platform::SqliteStores stores(dir.path());
  auto& store = stores.open("VornEscape1");
  int score = 0;
  for (auto _ : state)
    if (!save(store, gameOneSave(++score))) state.SkipWithError("the save failed");
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_BareTransaction(benchmark::State& state) {
  BenchDir dir;
  BareTransaction bare(dir.path() / "bare.sqlite3");
  int score = 0;
  for (auto _ : state)
    if (!bare.write(encoded(gameOneSave(++score)))) state.SkipWithError("the transaction failed");
}
BENCHMARK(BM_BareTransaction)->Unit(benchmark::kMicrosecond);

// Both in each iteration, in alternating order, so that the machine's load falls on both alike.
void BM_SaveAgainstBareTransaction(benchmark::State& state) {
  platform::initLog("off");
  BenchDir dir;
  platform::SqliteStores stores(dir.path());
  auto& store = stores.open("VornEscape1");
  BareTransaction bare(dir.path() / "bare.sqlite3");
  double saveUs = 0, bareUs = 0;
  int score = 0;
  for (auto _ : state) {
    const auto rows = gameOneSave(++score);
    auto timeSave = [&] {
      const auto t = Clock::now();
      if (!save(store, rows)) state.SkipWithError("the save failed");
      saveUs += std::chrono::duration<double, std::micro>(Clock::now() - t).count();
    };
    auto timeBare = [&] {
      const auto t = Clock::now();
      if (!bare.write(encoded(rows))) state.SkipWithError("the transaction failed");
      bareUs += std::chrono::duration<double, std::micro>(Clock::now() - t).count();
    };
    if (score % 2) {
      timeSave();
      timeBare();
    } else {
      timeBare();
      timeSave();
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["save_us"] = saveUs / n;
  state.counters["bare_us"] = bareUs / n;
  state.counters["ratio"] = bareUs > 0 ? saveUs / bareUs : 0;
}
BENCHMARK(BM_SaveAgainstBareTransaction)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
