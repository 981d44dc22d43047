// Damaged and hostile save-store files, tried against the real SQLite stores: the stores start,
// what cannot be read is moved aside or reads as absent with a log line naming the file, and a
// save that was whole is never lost. (Random bytes, an empty file, a truncation to 40 %, foreign
// tables and an undecodable blob are covered in tests/platform/sqlite_stores_test.cpp.)
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <random>

#include "controller/records.h"
#include "platform/sqlite_stores.h"
#include "platform/test_support.h"
#include "support/store_testing.h"

namespace fs = std::filesystem;
using platform::SqliteStores;
using platform_test::LogCapture;
using platform_test::TempDir;
using stage::List;
using stage::Value;
using namespace store_testing;

namespace {

// A save as a game leaves it: integers, a real, Booleans and one-based lists.
std::map<std::string, Value> wholeSave() {
  std::map<std::string, Value> save{{"lastFrame", 6}, {"timeCnt", 412.5}, {"score", 28}, {"HitClip", true},
                                    {"array", List{3, 1}}, {"MArr1", List{"", 1, 2, 4}}};
  for (int i = 0; i < 40; ++i) save["flag" + std::to_string(i)] = i % 3 == 0;
  return save;
}

void saveInto(const fs::path& dir, const std::string& store, const std::map<std::string, Value>& values) {
  SqliteStores stores(dir);
  auto& s = stores.open(store);
  for (const auto& [k, v] : values) s.set(k, v);
  ASSERT_TRUE(s.flush());
}

void expectHolds(const fs::path& dir, const std::string& store, const std::map<std::string, Value>& values) {
  SqliteStores stores(dir);
  auto& s = stores.open(store);
  EXPECT_EQ(s.size(), values.size());
  for (const auto& [k, v] : values) EXPECT_EQ(s.get(k), v) << k;
}

// One-based lists take any entry 0 and show it as "": they compare from entry 1.
bool loadedAsStored(const std::optional<Value>& loaded, const Value& stored) {
  if (!loaded) return false;
  if (*loaded == stored) return true;
  if (!loaded->isList() || !stored.isList() || loaded->asList().empty() || stored.asList().empty()) return false;
  const auto &l = loaded->asList(), &s = stored.asList();
  return std::equal(l.begin() + 1, l.end(), s.begin() + 1, s.end());
}

// In a child process that may write files of at most `limit` bytes (a full disk), flushes a save
// of about 2 MB. Returns the child's exit code: 0 when the flush failed with one log line naming
// the file and the store, 1 the flush succeeded, 2 no such log line, 4 more than one line.
int flushLargeSaveUnderLimit(const fs::path& dir, rlim_t limit) {
  pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &lim) != 0) _exit(3);
    LogCapture log;
    bool flushed = false;
    {
      SqliteStores stores(dir);
      auto& s = stores.open("VornEscape1");
      for (int i = 0; i < 2000; ++i) s.set("big" + std::to_string(i), std::string(1000, 'x'));
      flushed = s.flush();
    }
    if (flushed) _exit(1);
    const std::string text = log.text();
    const std::string file = (dir / SqliteStores::kFileName).string();
    if (text.find(file) == std::string::npos || text.find("VornEscape1") == std::string::npos) _exit(2);
    if (std::count(text.begin(), text.end(), '\n') != 1) _exit(4);
    _exit(0);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -2;
  return WEXITSTATUS(status);
}

class DamagedStore : public ::testing::Test {
 protected:
  fs::path file() const { return dir.path() / SqliteStores::kFileName; }
  TempDir dir;
};

// The disk fills up in the middle of a save: flush() says so, and the previous save is whole
// afterwards.
TEST_F(DamagedStore, AFullDiskFailsTheFlushAndKeepsThePreviousSave) {
  const auto before = wholeSave();
  saveInto(dir.path(), "VornEscape1", before);
  ASSERT_EQ(flushLargeSaveUnderLimit(dir.path(), fs::file_size(file()) + 16 * 1024), 0);
  EXPECT_TRUE(movedAside(dir.path()).empty());
  expectHolds(dir.path(), "VornEscape1", before);
}

// The disk is full at the very first save: no half-made file is taken for a store later, and the
// next save, with room again, works.
TEST_F(DamagedStore, AFullDiskAtTheFirstSaveLeavesNoHalfMadeStore) {
  ASSERT_EQ(flushLargeSaveUnderLimit(dir.path(), 1024), 0);
  LogCapture log;
  SqliteStores stores(dir.path());
  auto& s = stores.open("VornEscape1");
  EXPECT_FALSE(s.holdsAnyKey());
  EXPECT_TRUE(movedAside(dir.path()).empty()) << log.text();
  s.set("score", 4);
  ASSERT_TRUE(s.flush()) << log.text();
  expectHolds(dir.path(), "VornEscape1", {{"score", 4}});
}

// The value column of a row holds something other than our blob: the row reads as absent, the
// others of the store stay, and one log line names the file and the key.
struct ForeignValue {
  const char* name;
  const char* sql;  // the new value for key "bad"
};
void PrintTo(const ForeignValue& c, std::ostream* os) { *os << c.name; }


class ForeignValueCase : public DamagedStore, public ::testing::WithParamInterface<ForeignValue> {};

TEST_P(ForeignValueCase, ReadsAbsentLoggedAndTheRestStays) {
  auto save = wholeSave();
  save["bad"] = 1;
  saveInto(dir.path(), "VornEscape2", save);
  execSql(file(), std::string("UPDATE store_values SET value = ") + GetParam().sql + " WHERE key = 'bad'");
  save.erase("bad");

  LogCapture log;
  SqliteStores stores(dir.path());
  auto& s = stores.open("VornEscape2");
  EXPECT_FALSE(s.get("bad"));
  for (const auto& [k, v] : save) EXPECT_EQ(s.get(k), v) << k;
  EXPECT_TRUE(movedAside(dir.path()).empty());
  const std::string text = log.text();
  EXPECT_NE(text.find(file().string()), std::string::npos) << text;
  EXPECT_NE(text.find("\"bad\""), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ForeignValueCase,
    ::testing::Values(ForeignValue{"Integer", "42"}, ForeignValue{"Real", "1.5"}, ForeignValue{"Text", "'six'"},
                      ForeignValue{"EmptyBlob", "x''"}, ForeignValue{"UnknownVersion", "x'0203010000'"},
                      ForeignValue{"TrailingBytes", "x'010301000000ff'"},
                      ForeignValue{"ListCountTooLarge", "x'0106ffffffff0f'"},
                      ForeignValue{"TextLengthTooLarge", "x'0105ff7f41'"},
                      ForeignValue{"NestedTooDeep", "x'01' || replace(hex(zeroblob(70)), '00', '0601')"}),
    [](const auto& info) { return std::string(info.param.name); });

// A NULL value: the table made by another program without the NOT NULL constraint, same columns.
TEST_F(DamagedStore, ANullValueReadsAbsent) {
  fs::create_directories(dir.path());
  execSql(file(),
          "CREATE TABLE store_values (store TEXT NOT NULL, key TEXT NOT NULL, value BLOB, PRIMARY KEY (store, key)) "
          "WITHOUT ROWID; PRAGMA application_id=1450144366; PRAGMA user_version=1; "
          "INSERT INTO store_values VALUES ('VornEscape1', 'bad', NULL), ('VornEscape1', 'good', x'010305000000');");
  LogCapture log;
  SqliteStores stores(dir.path());
  auto& s = stores.open("VornEscape1");
  EXPECT_FALSE(s.get("bad"));
  EXPECT_EQ(s.get("good"), Value(5));
  EXPECT_NE(log.text().find("\"bad\""), std::string::npos) << log.text();
}

// Values of the wrong kind for every key a game record reads: the record takes its start values,
// each one is logged by store and key, and a whole key beside them still loads.
TEST_F(DamagedStore, WrongKindsInAGameRecordFallBackToStartValues) {
  const std::vector<Value> wrong = {Value("x"), Value(List{"", "a", List{}}), Value(2.5), Value(), Value(-7),
                                    Value(true), Value(List{1, 2, 3})};
  for (int game = 1; game <= 3; ++game) {
    SCOPED_TRACE("game " + std::to_string(game));
    controller::Records records;
    const auto keys = controller::recordKeys(game);
    const std::string name = "VornEscape" + std::to_string(game);
    std::map<std::string, Value> save;
    for (std::size_t i = 0; i < keys.size(); ++i) save[keys[i]] = wrong[i % wrong.size()];
    saveInto(dir.path(), name, save);

    LogCapture log;
    SqliteStores stores(dir.path());
    auto& store = stores.open(name);
    auto report = controller::loadRecord(records, game, store);
    EXPECT_TRUE(report.missing.empty());
    // Each key is either refused with a log line, or was valid for its member and loaded as stored.
    // An inventory may instead keep its valid entries, each dropped one logged.
    for (const auto& k : keys) {
      auto in = [&k](const std::vector<std::string>& list) { return std::find(list.begin(), list.end(), k) != list.end(); };
      if (in(report.replaced))
        EXPECT_NE(log.text().find("key " + k + " holds"), std::string::npos) << k;
      else if (in(report.repaired))
        EXPECT_NE(log.text().find("inventory entry"), std::string::npos) << k;
      else
        EXPECT_TRUE(loadedAsStored(controller::recordMember(records, game, k), save[k])) << k;
    }
    EXPECT_FALSE(report.replaced.empty());
    EXPECT_EQ(store.size(), keys.size());  // nothing on disk was dropped by the load
  }
}

// A stored inventory with bad entries keeps every valid id in its order; each dropped entry (not
// an item of the game, or an id held a second time) is logged.
TEST_F(DamagedStore, AnInventoryKeepsEveryValidEntryInOrder) {
  struct Case {
    int game;
    List stored;
    controller::IntList kept;
    std::size_t dropped;
  };
  const Case cases[] = {
      {2, List{5, 12, 99, 5, 0, "x", 3, 2.5}, {5, 12, 3}, 5},
      {1, List{35, 36}, {35}, 1},
      {3, List{36, -1, 1, 36}, {36, 1}, 2},
      {2, List{40}, {}, 1},
      {1, List{2, 1}, {2, 1}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("game " + std::to_string(c.game) + " " + stage::toString(Value(c.stored)));
    controller::Records records;
    const std::string name = "VornEscape" + std::to_string(c.game);
    saveInto(dir.path(), name, {{"array", c.stored}});
    LogCapture log;
    SqliteStores stores(dir.path());
    auto report = controller::loadRecord(records, c.game, stores.open(name));
    EXPECT_EQ(controller::recordOf(records, c.game).array, c.kept);
    EXPECT_EQ(controller::recordMember(records, c.game, "array"), Value(List(c.kept.begin(), c.kept.end())));
    const std::string text = log.text();
    std::size_t lines = 0;
    for (auto at = text.find("inventory entry"); at != std::string::npos; at = text.find("inventory entry", at + 1))
      ++lines;
    EXPECT_EQ(lines, c.dropped) << text;
    EXPECT_EQ(report.repaired.size(), c.dropped ? 1u : 0u);
    EXPECT_TRUE(std::find(report.replaced.begin(), report.replaced.end(), "array") == report.replaced.end());
  }
}

// A leftover journal beside a whole save that is not a journal at all: SQLite must not "roll back"
// garbage into the save.
TEST_F(DamagedStore, AGarbageJournalBesideAWholeSaveLeavesItWhole) {
  const auto save = wholeSave();
  saveInto(dir.path(), "VornEscape3", save);
  std::mt19937 rng(11);
  std::string junk(8192, '\0');
  for (char& c : junk) c = static_cast<char>(rng());
  for (const std::string& journal : {junk, std::string(512, '\0'), std::string("short")}) {
    writeFile(file().string() + "-journal", journal);
    LogCapture log;
    expectHolds(dir.path(), "VornEscape3", save);
    EXPECT_TRUE(movedAside(dir.path()).empty()) << log.text();
  }
}

// The store file's name is taken by a folder: the stores start empty, every flush fails with a log
// line naming the file, and the folder and what is inside it are left alone.
TEST_F(DamagedStore, AFolderInPlaceOfTheFileIsLeftAloneAndFlushFails) {
  fs::create_directories(file());
  writeFile(file() / "keep", "mine");
  LogCapture log;
  SqliteStores stores(dir.path());
  auto& s = stores.open("VornEscape1");
  EXPECT_FALSE(s.holdsAnyKey());
  s.set("score", 3);
  EXPECT_FALSE(s.flush());
  EXPECT_EQ(s.get("score"), Value(3));
  EXPECT_EQ(readFile(file() / "keep"), "mine");
  EXPECT_NE(log.text().find(file().string()), std::string::npos) << log.text();
}

// Page 2 holds the rows; its first cell pointer sent past the page end fails SQLite's integrity
// check, whose report spans several lines. The log entry must stay one line.
TEST_F(DamagedStore, AFailedIntegrityCheckIsLoggedOnOneLine) {
  saveInto(dir.path(), "VornEscape1", wholeSave());
  std::string bytes = readFile(file());
  ASSERT_GE(bytes.size(), 2 * 4096u);
  bytes[4096 + 8] = '\xff';
  bytes[4096 + 9] = '\xf0';
  writeFile(file(), bytes);
  LogCapture log;
  SqliteStores stores(dir.path());
  EXPECT_FALSE(stores.open("VornEscape1").holdsAnyKey());
  ASSERT_EQ(movedAside(dir.path()).size(), 1u);
  const std::string text = log.text();
  EXPECT_NE(text.find(file().string()), std::string::npos) << text;
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
}

// Something other than a regular file at the store's name: the stores start empty without
// hanging; a flush either works (and reads back) or fails with a log line naming the file.
TEST_F(DamagedStore, SpecialFilesInPlaceOfTheStoreNeverHang) {
  const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases = {
      {"fifo", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
      {"link to /dev/zero", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
      {"dangling link", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "nowhere", f); }},
      {"link to itself", [](const fs::path& f) { fs::create_symlink(f, f); }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    TempDir where;
    const fs::path f = where.path() / SqliteStores::kFileName;
    make(f);
    LogCapture log;
    SqliteStores stores(where.path());
    auto& s = stores.open("VornEscape1");
    EXPECT_FALSE(s.holdsAnyKey());
    s.set("score", 9);
    if (s.flush())
      EXPECT_EQ(SqliteStores(where.path()).open("VornEscape1").get("score"), Value(9));
    else
      EXPECT_NE(log.text().find("writing store \"VornEscape1\" to " + f.string()), std::string::npos) << log.text();
  }
}

// Damage that SQLite's quick check does not see, yet that makes every later write fail: the
// stores must not keep such a file, or the game could never save again. Each case: the next save
// works and reads back, and what was there is kept aside byte for byte.
struct Unwritable {
  const char* name;
  std::string (*damage)(std::string whole);
};

void PrintTo(const Unwritable& c, std::ostream* os) { *os << c.name; }

class UnwritableCase : public DamagedStore, public ::testing::WithParamInterface<Unwritable> {};

TEST_P(UnwritableCase, IsNotKeptAndTheNextSaveWorks) {
  saveInto(dir.path(), "VornEscape1", wholeSave());
  const std::string bytes = GetParam().damage(readFile(file()));
  writeFile(file(), bytes);
  LogCapture log;
  {
    SqliteStores stores(dir.path());
    auto& s = stores.open("VornEscape1");
    s.set("after", 1);
    EXPECT_TRUE(s.flush()) << log.text();
  }
  EXPECT_EQ(SqliteStores(dir.path()).open("VornEscape1").get("after"), Value(1)) << log.text();
  auto aside = movedAside(dir.path());
  ASSERT_EQ(aside.size(), 1u) << log.text();
  EXPECT_EQ(readFile(aside[0]), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnwritableCase,
    ::testing::Values(
        // Header byte 18, the file format write version: a newer writer's file opens read-only.
        Unwritable{"NewerWriteVersion", [](std::string b) { b[18] = 3; return b; }},
        // A key renamed in place ("flag10" to "zzzz10"): its row is out of primary-key order, so
        // the save's DELETE misses rows and its INSERT hits the primary key.
        Unwritable{"KeyOutOfOrder",
                   [](std::string b) {
                     auto at = b.find("flag10");
                     if (at != std::string::npos) b.replace(at, 4, "zzzz");
                     return b;
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Cuts, damaged header fields and single-byte damage anywhere in a real save file. Each time the
// stores start; a file they move aside is kept byte for byte with a log line naming it, one they
// keep is not rewritten by reading it; and the next save works and reads back (the folder can be
// written, so no damage may stop the game from saving).
TEST_F(DamagedStore, DamageAnywhereNeverStopsTheNextSave) {
  saveInto(dir.path(), "VornEscape1", wholeSave());
  const std::string whole = readFile(file());
  ASSERT_GE(whole.size(), 2 * 4096u);
  struct Case {
    std::string name;
    std::string bytes;
  };
  std::vector<Case> cases;
  for (std::size_t cut : {std::size_t{16}, std::size_t{99}, std::size_t{100}, std::size_t{4096}, whole.size() - 1})
    cases.push_back({"cut at " + std::to_string(cut), whole.substr(0, cut)});
  // Header fields: file format write and read versions, payload fractions, schema format, text
  // encoding, page size.
  const std::pair<std::size_t, unsigned char> fields[] = {{18, 3}, {19, 3}, {21, 0}, {44, 5}, {56, 9}, {16, 0}, {17, 3}};
  for (auto [at, value] : fields) {
    std::string b = whole;
    b[at] = static_cast<char>(value);
    cases.push_back({"header byte " + std::to_string(at) + " = " + std::to_string(value), std::move(b)});
  }
  std::mt19937 rng(5);
  for (int i = 0; i < 120; ++i) {
    std::string b = whole;
    const std::size_t at = rng() % b.size();
    b[at] ^= static_cast<char>(1 + rng() % 255);
    cases.push_back({"flipped byte " + std::to_string(at), std::move(b)});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& p : movedAside(dir.path())) fs::remove(p);
    writeFile(file(), c.bytes);
    LogCapture log;
    {
      SqliteStores stores(dir.path());
      auto& s = stores.open("VornEscape1");
      if (auto moved = movedAside(dir.path()); !moved.empty()) {
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_EQ(readFile(moved[0]), c.bytes);
        EXPECT_EQ(s.size(), 0u);
        EXPECT_NE(log.text().find(file().string()), std::string::npos) << log.text();
      } else {
        // Kept in place: a flipped byte inside a value or key may change what it reads as (the
        // file has no checksum), but reading does not rewrite it.
        EXPECT_EQ(readFile(file()), c.bytes);
      }
      s.set("after", 1);
      EXPECT_TRUE(s.flush()) << log.text();
    }
    EXPECT_EQ(SqliteStores(dir.path()).open("VornEscape1").get("after"), Value(1)) << log.text();
  }
}

}  // namespace
