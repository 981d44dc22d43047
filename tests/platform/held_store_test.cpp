// The store file held by another program, and saves that cannot be written: what is on disk is
// never lost to a read that failed, a busy write keeps the newest state until it can be written,
// and the stores say in a few words why saves fail.
#include <gtest/gtest.h>

#include <chrono>

#include "platform/sqlite_stores.h"
#include "platform/test_support.h"
#include "support/store_testing.h"

namespace fs = std::filesystem;
using platform::SqliteStores;
using platform::StoreWaits;
using platform_test::LogCapture;
using platform_test::TempDir;
using stage::Value;
using namespace store_testing;

namespace {

// Short waits, so that a held file costs the tests little time.
StoreWaits quick() {
  StoreWaits w;
  w.startUp = w.open = 20;
  w.close = 50;
  return w;
}

class HeldStore : public ::testing::Test {
 protected:
  void SetUp() override {
    SqliteStores stores(dir.path());
    auto& s = stores.open("VornEscape1");
    s.set("lastFrame", 6);
    s.set("score", 40);
    ASSERT_TRUE(s.flush());
  }
  fs::path file() const { return dir.path() / SqliteStores::kFileName; }
  std::map<std::string, Value> onDiskNow() const {
    SqliteStores other(dir.path(), quick());
    auto& s = other.open("VornEscape1");
    std::map<std::string, Value> out;
    for (const auto& k : s.keys()) out[k] = *s.get(k);
    return out;
  }
  const std::map<std::string, Value> saved{{"lastFrame", 6}, {"score", 40}};
  TempDir dir;
};

// Held while the app starts: the save is read when the room opens its store, not lost.
TEST_F(HeldStore, AFileHeldAtStartUpIsReadWhenAStoreOpens) {
  HeldFile held(file());
  LogCapture log;
  SqliteStores stores(dir.path(), quick());
  EXPECT_EQ(stores.saveProblem(), "another program is using the save file");
  EXPECT_NE(log.text().find(file().string()), std::string::npos) << log.text();
  held.release();
  auto& s = stores.open("VornEscape1");
  EXPECT_EQ(s.get("lastFrame"), Value(6));
  EXPECT_EQ(s.size(), 2u);
  EXPECT_EQ(stores.saveProblem(), std::nullopt);
}

// Still held when the store opens: nothing is written over the unread file; once it can be read,
// the changes made since (a new run) are written, being newer.
TEST_F(HeldStore, NothingIsWrittenOverAFileNotReadYet) {
  HeldFile held(file());
  SqliteStores stores(dir.path(), quick());
  auto& s = stores.open("VornEscape1");
  EXPECT_FALSE(s.holdsAnyKey());
  s.clear();
  s.set("lastFrame", 4);
  EXPECT_FALSE(s.flush());
  held.release();
  EXPECT_EQ(onDiskNow(), saved);
  stores.retry(0);
  EXPECT_EQ(onDiskNow(), (std::map<std::string, Value>{{"lastFrame", 4}}));
  EXPECT_EQ(s.size(), 1u);
}

// A write that finds the file busy gives up at once, keeps the newest flushed state and writes it
// between frames, or when the stores close.
TEST_F(HeldStore, ABusyWriteIsKeptAndWrittenLaterWithTheNewestState) {
  for (bool atClose : {false, true}) {
    SCOPED_TRACE(atClose ? "at close" : "between frames");
    LogCapture log;
    {
      SqliteStores stores(dir.path(), quick());
      auto& s = stores.open("VornEscape1");
      HeldFile held(file());
      s.set("score", 50);
      const auto started = std::chrono::steady_clock::now();
      EXPECT_FALSE(s.flush());
      // The app's frame goes on: far less than the two seconds a busy file used to take.
      EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(500));
      EXPECT_EQ(stores.saveProblem(), "another program is using the save file");
      s.set("score", 60);
      EXPECT_FALSE(s.flush());
      s.set("score", 70);  // set after the last flush: not part of the save
      stores.retry(0);     // still held
      held.release();
      if (!atClose) {
        stores.retry(100);  // too soon after the last try
        EXPECT_EQ(onDiskNow().at("score"), Value(40));
        stores.retry(1000);
        EXPECT_EQ(onDiskNow().at("score"), Value(60));
        EXPECT_EQ(stores.saveProblem(), std::nullopt);
      }
    }
    EXPECT_EQ(onDiskNow().at("score"), Value(60));
    // One line for the failure, however often it is tried again, and one when it is written.
    const std::string text = log.text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
    SqliteStores reset(dir.path());
    reset.open("VornEscape1").set("score", 40);
    ASSERT_TRUE(reset.open("VornEscape1").flush());
  }
}

// Play when the old save cannot be cleared: the clear is tried again, so the old run does not come
// back at the next start.
TEST_F(HeldStore, AClearThatFailedIsTriedAgainAtClose) {
  {
    SqliteStores stores(dir.path(), quick());
    auto& s = stores.open("VornEscape1");
    HeldFile held(file());
    s.clear();
    EXPECT_FALSE(s.holdsAnyKey());
    held.release();
  }
  EXPECT_TRUE(onDiskNow().empty());
}

// Why saves cannot be written, in a few words, from the start-up check of the data folder; the log
// names the path.
TEST(SaveProblem, TheFolderIsTriedAtStartUp) {
  TempDir dir;
  writeFile(dir.path() / "file", "x");
  struct Case {
    const char* name;
    fs::path folder;
    std::optional<std::string> problem;
  };
  const Case cases[] = {
      {"a folder that can be made", dir.path() / "new" / "data", std::nullopt},
      {"a file in place of the folder", dir.path() / "file", "a file is in the way of the save folder"},
      {"a file in place of a parent", dir.path() / "file" / "data", "a file is in the way of the save folder"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    SqliteStores stores(c.folder, quick());
    EXPECT_EQ(stores.saveProblem(), c.problem);
    if (c.problem) {
      EXPECT_NE(log.text().find(c.folder.string()), std::string::npos) << log.text();
      auto& s = stores.open("VornEscape1");
      s.set("score", 1);
      EXPECT_FALSE(s.flush());
      EXPECT_EQ(stores.saveProblem(), c.problem);
    } else {
      EXPECT_TRUE(fs::is_directory(c.folder));
      EXPECT_EQ(log.text(), "");
    }
  }
}

}  // namespace
