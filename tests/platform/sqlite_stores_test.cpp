/*
 * Tests the SQLite-backed stores against real files in a temporary folder. A store is opened by
 * name, its values are set in memory, and flush() saves them; onDisk() and keysOnDisk() let a test
 * compare the saved state with the one in memory. Many tests build a second SqliteStores on the
 * same folder to see what a restart would read. Others put a damaged, foreign or older file in
 * place first, and expect it to be moved aside or converted. The last one kills a saving child
 * process over and over, and checks that each file it leaves holds one complete save.
 */
#include "platform/sqlite_stores.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <random>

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

// Compares the held alternative before the value, at each depth of a list, so a 4.0 that came back
// as the integer 4 counts as different whatever == makes of the two.
bool sameKind(const Value& a, const Value& b) {
  if (a.data.index() != b.data.index()) return false;
  if (a.isList()) {
    if (a.asList().size() != b.asList().size()) return false;
    // The sizes were found equal above, so the index is valid in both lists.
    for (std::size_t i = 0; i < a.asList().size(); ++i)
      if (!sameKind(a.asList()[i], b.asList()[i])) return false;
  }
  return a == b;
}

class SqliteStoresTest : public ::testing::Test {
 protected:
  fs::path file() const { return dir.path() / SqliteStores::kFileName; }
  TempDir dir;
};

TEST_F(SqliteStoresTest, EveryKindReadsBackExactlyAfterReopening) {
  const std::vector<std::pair<std::string, Value>> values = {
      {"lastFrame", 7},
      {"timeCnt", 123.25},
      {"whole", 4.0},
      {"HitClip", true},
      {"open1", false},
      {"name", "close"},
      {"empty", ""},
      {"array", List{12, 5, 0}},
      {"MArr1", List{"", 1, 2, 3}},
      {"PuzzleArr", List{"", "1", "Done", ""}},
      {"nested", List{List{}, List{"", List{-3, 2.5}}}},
      {"none", Value()},
  };
  {
    // The inner scope destroys these stores before the next ones open, so the values below can
    // come only from the file.
    SqliteStores stores(dir.path());
    auto& s = stores.open("VornEscape2");
    for (const auto& [k, v] : values) s.set(k, v);
    ASSERT_TRUE(s.flush());
  }
  SqliteStores stores(dir.path());
  auto& s = stores.open("VornEscape2");
  EXPECT_EQ(s.size(), values.size());
  for (const auto& [k, v] : values) {
    auto got = s.get(k);
    // For "none" the optional must be filled and hold an empty Value: a stored empty value is not
    // the same as a missing key.
    ASSERT_TRUE(got) << k;
    EXPECT_TRUE(sameKind(*got, v)) << k << ": " << stage::toString(*got);
    auto disk = stores.onDisk("VornEscape2", k);
    ASSERT_TRUE(disk) << k;
    EXPECT_TRUE(sameKind(*disk, v)) << k;
  }
}

TEST_F(SqliteStoresTest, NoFileUntilTheFirstFlushAndSetsStayInMemory) {
  fs::path nested = dir.path() / "a" / "b";
  SqliteStores stores(nested);
  auto& s = stores.open("VornEscape1");
  // Opening a name twice must give the same object, or two callers would each hold their own
  // unsaved values.
  EXPECT_EQ(&s, &stores.open("VornEscape1"));
  s.set("lastFrame", 4);
  EXPECT_TRUE(s.holdsAnyKey());
  // The folder is made and tried at start-up, and the try leaves nothing in it.
  EXPECT_TRUE(fs::is_directory(nested));
  EXPECT_TRUE(fs::is_empty(nested));
  EXPECT_EQ(stores.keysOnDisk("VornEscape1"), 0u);
  s.clear();  // clearing with nothing on disk makes no file either
  EXPECT_TRUE(fs::is_empty(nested));

  s.set("lastFrame", 4);
  ASSERT_TRUE(s.flush());
  EXPECT_TRUE(fs::exists(nested / SqliteStores::kFileName));
  s.set("score", 90);
  s.set("lastFrame", 5);
  // The two sets after the flush are in memory only: the disk still has one key, with lastFrame at
  // 4, while memory has two.
  EXPECT_EQ(stores.keysOnDisk("VornEscape1"), 1u);
  EXPECT_EQ(stores.onDisk("VornEscape1", "lastFrame"), Value(4));
  EXPECT_FALSE(stores.onDisk("VornEscape1", "score"));
  EXPECT_EQ(s.size(), 2u);
  EXPECT_EQ(s.keys(), (std::vector<std::string>{"lastFrame", "score"}));
}

TEST_F(SqliteStoresTest, ClearWipesMemoryAndDiskOfThatStoreOnly) {
  SqliteStores stores(dir.path());
  auto& one = stores.open("VornEscape1");
  auto& two = stores.open("VornEscape2");
  one.set("score", 10);
  one.set("lastFrame", 4);
  two.set("score", 20);
  ASSERT_TRUE(one.flush());
  ASSERT_TRUE(two.flush());
  // No flush follows: clear() reaches the disk by itself, and must leave the rows of the other
  // store in the same file.
  one.clear();
  EXPECT_FALSE(one.holdsAnyKey());
  EXPECT_EQ(stores.keysOnDisk("VornEscape1"), 0u);
  EXPECT_EQ(stores.onDisk("VornEscape2", "score"), Value(20));

  SqliteStores again(dir.path());
  EXPECT_FALSE(again.open("VornEscape1").holdsAnyKey());
  EXPECT_EQ(again.open("VornEscape2").get("score"), Value(20));
}

TEST_F(SqliteStoresTest, FlushReplacesTheWholeStore) {
  SqliteStores stores(dir.path());
  auto& s = stores.open("VornEscape3");
  s.set("a", 1);
  s.set("b", 2);
  ASSERT_TRUE(s.flush());
  s.clear();
  s.set("c", 3);
  ASSERT_TRUE(s.flush());
  // Only c may remain; a and b from the first save must not return.
  EXPECT_EQ(stores.keysOnDisk("VornEscape3"), 1u);
  EXPECT_EQ(stores.onDisk("VornEscape3", "c"), Value(3));
}

// A store file written with a rollback journal (as before the write-ahead log) reads as it was, is
// converted when it is opened, and takes the next save.
TEST_F(SqliteStoresTest, AFileWithARollbackJournalIsConvertedOnOpen) {
  fs::create_directories(dir.path());
  execSql(file(),
          "PRAGMA journal_mode=DELETE; CREATE TABLE store_values (store TEXT NOT NULL, key TEXT NOT NULL, "
          "value BLOB NOT NULL, PRIMARY KEY (store, key)) WITHOUT ROWID; PRAGMA application_id=1450144366; "
          "PRAGMA user_version=1; INSERT INTO store_values VALUES ('VornEscape1', 'score', x'010305000000');");
  // Asks through a connection of its own. Write-ahead mode is recorded in the database file, so a
  // separate connection sees the conversion. The text belongs to the statement, so it is copied
  // into a string before the statement is finalized.
  auto journalMode = [&] {
    sqlite3* db = nullptr;
    sqlite3_open(file().c_str(), &db);
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &s, nullptr);
    std::string mode = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
    sqlite3_finalize(s);
    sqlite3_close(db);
    return mode;
  };
  // Confirms the starting point; without it the check for "wal" below would prove no conversion.
  ASSERT_EQ(journalMode(), "delete");
  {
    SqliteStores stores(dir.path());
    auto& s = stores.open("VornEscape1");
    EXPECT_EQ(s.get("score"), Value(5));
    EXPECT_EQ(journalMode(), "wal");
    s.set("score", 6);
    ASSERT_TRUE(s.flush());
  }
  EXPECT_EQ(SqliteStores(dir.path()).open("VornEscape1").get("score"), Value(6));
  // An older journal mode must not be taken for damage.
  EXPECT_TRUE(movedAside(dir.path()).empty());
}

// Builds the bytes of each kind of damaged or foreign file.
struct DamageCase {
  // Becomes the suffix of the test's name, so it must be unique and use only letters and digits.
  const char* name;
  // Gets a scratch folder to build in and returns the bytes, which the test then writes to the
  // real place.
  std::string (*make)(const fs::path& scratch);
};

std::string randomBytes(const fs::path&) {
  // The fixed seed gives the same bytes on each run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string s(5000, '\0');
  for (char& c : s) c = static_cast<char>(rng());
  return s;
}
// SQLite itself opens a zero-length file as a new, empty database, so no error from SQLite will
// flag this case.
std::string emptyFile(const fs::path&) { return ""; }
std::string truncatedStore(const fs::path& scratch) {
  {
    // The stores must be closed before the file is read: with a write-ahead log, saved pages can
    // sit in a side file until the last connection closes.
    SqliteStores stores(scratch);
    auto& s = stores.open("VornEscape1");
    // About 120,000 bytes of values spread the table over many pages, so the cut below removes
    // whole pages and not just a tail.
    for (int i = 0; i < 600; ++i) s.set("key" + std::to_string(i), std::string(200, 'x'));
    s.flush();
  }
  std::string bytes = readFile(scratch / SqliteStores::kFileName);
  // Keeps the first two fifths, so the start of the file still looks like a database: of 150,000
  // bytes, 60,000 stay.
  return bytes.substr(0, bytes.size() * 2 / 5);
}
std::string foreignDatabase(const fs::path& scratch) {
  fs::create_directories(scratch);
  execSql(scratch / "other.db", "CREATE TABLE people (name TEXT); INSERT INTO people VALUES ('x');");
  return readFile(scratch / "other.db");
}
std::string wrongColumns(const fs::path& scratch) {
  fs::create_directories(scratch);
  execSql(scratch / "other.db",
          "CREATE TABLE store_values (a TEXT, b TEXT); PRAGMA application_id=1450144366; PRAGMA user_version=1;");
  return readFile(scratch / "other.db");
}

class DamagedFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedFile, IsMovedAsideLoggedAndTheStoresStartEmpty) {
  // The builders work in scratch, so their leftovers are not counted among the files moved aside
  // in dir.
  TempDir dir, scratch;
  fs::path file = dir.path() / SqliteStores::kFileName;
  const std::string bytes = GetParam().make(scratch.path());
  writeFile(file, bytes);

  // Starts before the stores are built, so that it catches messages from their constructor as well
  // as from open().
  LogCapture log;
  SqliteStores stores(dir.path());
  EXPECT_FALSE(stores.open("VornEscape1").holdsAnyKey());
  auto aside = movedAside(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  // The moved file must be the original byte for byte, so that nothing in it is lost to the
  // player.
  EXPECT_EQ(readFile(aside[0]), bytes);
  // Opening a store makes no replacement file; one appears with the flush below.
  EXPECT_FALSE(fs::exists(file));
  EXPECT_NE(log.text().find(file.string()), std::string::npos) << log.text();
  EXPECT_NE(log.text().find(aside[0].string()), std::string::npos) << log.text();

  auto& s = stores.open("VornEscape1");
  s.set("score", 3);
  ASSERT_TRUE(s.flush());
  EXPECT_EQ(SqliteStores(dir.path()).open("VornEscape1").get("score"), Value(3));
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedFile,
                         ::testing::Values(DamageCase{"RandomBytes", randomBytes}, DamageCase{"Empty", emptyFile},
                                           DamageCase{"Truncated", truncatedStore},
                                           DamageCase{"ForeignTables", foreignDatabase},
                                           DamageCase{"WrongColumns", wrongColumns}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteStoresTest, AnUndecodableValueReadsAbsentAndIsLogged) {
  {
    SqliteStores stores(dir.path());
    auto& s = stores.open("VornEscape1");
    s.set("good", 1);
    s.set("bad", 2);
    ASSERT_TRUE(s.flush());
  }
  // Changes one row from outside, between the lives of two SqliteStores, so the second meets it
  // when it loads.
  execSql(file(), "UPDATE store_values SET value = x'01ff00' WHERE key = 'bad'");
  LogCapture log;
  SqliteStores stores(dir.path());
  auto& s = stores.open("VornEscape1");
  EXPECT_FALSE(s.get("bad"));
  EXPECT_EQ(s.get("good"), Value(1));
  EXPECT_NE(log.text().find("\"bad\""), std::string::npos) << log.text();
  // One bad value costs only its own key; the file and the good key stay in use.
  EXPECT_TRUE(movedAside(dir.path()).empty());
}

TEST_F(SqliteStoresTest, AFailedFlushReturnsFalseAndIsLogged) {
  writeFile(dir.path() / "plain-file", "x");
  LogCapture log;
  // Its parent is a regular file, so no folder can be made beneath it, whatever the user's
  // permissions.
  SqliteStores stores(dir.path() / "plain-file" / "data");  // a folder that cannot be made
  auto& s = stores.open("VornEscape1");
  s.set("score", 1);
  EXPECT_FALSE(s.flush());
  // A failed save must not lose the value from memory, so play can go on without a disk.
  EXPECT_EQ(s.get("score"), Value(1));
  EXPECT_NE(log.text().find("VornEscape1"), std::string::npos) << log.text();
}

TEST(DefaultDataDir, FollowsXdgDataHomeElseHome) {
  // Copies the value, since the pointer from getenv may not survive the setenv calls below, and
  // keeps unset apart from empty.
  auto saved = [](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto restore = [](const char* name, const std::optional<std::string>& v) {
    v ? setenv(name, v->c_str(), 1) : unsetenv(name);
  };
  auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  setenv("XDG_DATA_HOME", "/data/home", 1);
  setenv("HOME", "/home/player", 1);
  // The checks use EXPECT, which doesn't leave the function on failure, so the restore calls at
  // the end are still reached.
  EXPECT_EQ(platform::defaultDataDir(), fs::path("/data/home/vorn-escape"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(platform::defaultDataDir(), fs::path("/home/player/.local/share/vorn-escape"));
  // An empty variable counts as unset; used as it stands, it would give a path without the home
  // folder.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(platform::defaultDataDir(), fs::path("/home/player/.local/share/vorn-escape"));
  restore("XDG_DATA_HOME", xdg);
  restore("HOME", home);
}

// A child process saves two complete runs A and B in turn; it is killed at random moments. Each
// time, the file must hold exactly A, exactly B, or nothing yet — never a mix of the two.
TEST_F(SqliteStoresTest, KilledMidSaveLeavesACompleteSave) {
  constexpr int kKeys = 120;
  // Puts the save's letter into each value as well as under "which", so a single key left over
  // from the other save shows up.
  auto fill = [&](platform::Store& s, const char* which) {
    s.set("which", which);
    for (int i = 0; i < kKeys; ++i) s.set("k" + std::to_string(i), List{"", i, which});
  };
  std::mt19937 rng(2024);
  int seenA = 0, seenB = 0, seenEmpty = 0;
  std::int64_t saveUs = 5000;  // how long the child took to its first save, last round
  for (int round = 0; round < 200; ++round) {
    // Every tenth round starts in a new folder and may be killed while the file is being made.
    const bool fresh = round % 10 == 9;
    // The other rounds share one folder, so each child starts from whatever the last kill left
    // there.
    const fs::path where = fresh ? dir.path() / ("fresh" + std::to_string(round)) : dir.path();
    int done[2];  // the child writes a byte after each completed save
    ASSERT_EQ(pipe(done), 0);
    auto started = std::chrono::steady_clock::now();
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // With its own copy of the read end closed, the child's writes fail once the parent is gone,
      // so it can't go on saving forever.
      close(done[0]);
      SqliteStores stores(where);
      auto& s = stores.open("Crash");
      bool a = round % 2 == 0;  // rounds start with either save, so both get interrupted
      for (;;) {
        fill(s, a ? "A" : "B");
        s.flush();
        a = !a;
        // The child must never return into the test runner, and _exit also skips the exit handlers
        // it inherited from the parent.
        if (write(done[1], "x", 1) != 1) _exit(1);
      }
    }
    close(done[1]);
    if (!fresh) {
      // Wait for the first complete save, then kill within about one more, however fast the disk is.
      pollfd p{done[0], POLLIN, 0};
      ASSERT_EQ(::poll(&p, 1, 10000), 1) << "the child saved nothing";
      // Measured from before the fork, so it covers start-up and opening as well as the save.
      saveUs = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started).count();
    }
    // Sleeps from 0 to 2 × saveUs microseconds: with 5000, anything up to 10000. A fresh round
    // skips the wait above and reuses the last measured time, so the kill can come before the
    // first save.
    usleep(static_cast<useconds_t>(rng() % (2 * saveUs + 1)));
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the child is really gone, so that it neither writes to the file nor holds a lock
    // on it when the stores open below.
    waitpid(pid, &status, 0);
    close(done[0]);

    SqliteStores stores(where);
    auto& s = stores.open("Crash");
    // What a kill leaves must open as a normal store; being moved aside as damaged would lose the
    // save.
    ASSERT_TRUE(movedAside(where).empty()) << "round " << round;
    // The kill came before any save was committed, which is the "nothing yet" outcome.
    if (s.size() == 0) {
      ++seenEmpty;
      continue;
    }
    // 120 numbered keys and "which" make 121; fewer would mean a partial save.
    ASSERT_EQ(s.size(), kKeys + 1u) << "round " << round;
    std::string which = s.get("which")->asText();
    ASSERT_TRUE(which == "A" || which == "B");
    (which == "A" ? seenA : seenB)++;
    for (int i = 0; i < kKeys; ++i)
      ASSERT_EQ(s.get("k" + std::to_string(i)), Value(List{"", i, which})) << "round " << round << " key " << i;
  }
  // Both saves must have turned up, or the rounds didn't interrupt each in turn. Empty results
  // depend on timing, so they are only reported.
  EXPECT_GT(seenA, 0);
  EXPECT_GT(seenB, 0);
  RecordProperty("seenA", seenA);
  RecordProperty("seenB", seenB);
  RecordProperty("seenEmpty", seenEmpty);
}

}  // namespace
