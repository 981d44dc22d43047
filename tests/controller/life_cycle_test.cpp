// Title frame, Play, Continue, save, the final frame and the play-again page.
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include "harness.h"

namespace ctrl_test {
namespace {

using controller::MyVar1;
using controller::MyVar2;
using controller::MyVar3;

// Without a store entry the title must rest on frame 2 with loadbtn on its frame 2, the state in
// which Continue is not offered. The once flag stays false here because only entering the play
// frames runs the set-up.
TEST(Title, NoSaveOffersOnlyPlay) {
  for (int game : {1, 2, 3}) {
    Harness h(game);
    EXPECT_EQ(h.clip->currentFrame(), 2);
    EXPECT_EQ(h.clip->clip("loadbtn")->currentFrame(), 2) << "game " << game;
    EXPECT_TRUE(h.clip->child("play_btn")->visible());
    EXPECT_EQ(h.root->listenerCalls, 1);
    EXPECT_FALSE(h.c->once);
  }
}

TEST(Title, ContinueOfferedOnlyForARecordingSceneFrame) {
  struct Case {
    int game;
    Value lastFrame;
    int loadbtnFrame;
  };
  // Each game is probed at the edge of its accepted range: game 1 takes 4 to 8, game 2 still takes
  // 10 but not 11, game 3 takes 11 but not 12 or 3. Frame 11 of game 2 is the side scene, which
  // does not record itself. The kind counts too: the text "4" and the real 4.0 are refused
  // although they look like scene frame 4.
  const Case cases[] = {
      {1, 4, 1},  {1, 8, 1},   {1, 9, 2},  {1, 2, 2},     {1, 1, 2},   {1, 0, 2},  {1, "4", 2},
      {2, 10, 1}, {2, 11, 2},  {2, 12, 2}, {3, 11, 1},    {3, 12, 2},  {3, 3, 2},  {3, 4.0, 2},
  };
  for (const auto& k : cases) {
    Harness h(k.game);
    h.store().memory["lastFrame"] = k.lastFrame;
    // The constructor has already shown the title once with an empty store, so the level must be
    // opened again for loadbtn to be chosen from the value just written.
    h.open();
    EXPECT_EQ(h.clip->clip("loadbtn")->currentFrame(), k.loadbtnFrame)
        << "game " << k.game << " lastFrame " << stage::toString(k.lastFrame);
  }
}

TEST(Title, ResetsThePlayFlagsButNotTheRecord) {
  Harness h(1);
  h.v1.woodsCount = 3;
  h.c->bg_mut = h.c->ef_mut = h.c->gameStatus = true;
  h.c->score = 50;
  // Going by way of frame 1 enters title frame 2 a second time, and that entry does the resetting.
  // The flags and the score belong to the controller and are cleared, while woodsCount belongs to
  // the record and stays 3 until a run starts or is continued.
  h.run([&] { h.c->gotoAndStop(1); h.c->gotoAndStop(2); });
  EXPECT_FALSE(h.c->bg_mut);
  EXPECT_FALSE(h.c->ef_mut);
  EXPECT_FALSE(h.c->gameStatus);
  EXPECT_EQ(h.c->score, 0);
  EXPECT_EQ(h.v1.woodsCount, 3);
}

TEST(Play, WipesTheSaveAtOnceAndRecordsMain) {
  Harness h(2);
  h.store().memory = {{"lastFrame", 6}, {"score", 70}};
  h.store().disk = h.store().memory;
  // A 0 in ObjArr marks this record as used. The start value is 1, so finding 1 after Play shows
  // that the record was reset along with the store.
  h.v2.ObjArr[5] = 0;
  h.play();
  EXPECT_EQ(h.clip->currentLabel(), "main");
  // The disk is empty while memory holds one key: Play clears both, then entering "main" writes
  // lastFrame 4 to memory without a flush. Closing the game at this point therefore leaves no
  // saved run on disk.
  EXPECT_EQ(h.store().disk.size(), 0u);
  EXPECT_EQ(h.store().memory.size(), 1u);
  EXPECT_EQ(h.store().memory["lastFrame"], Value(4));
  EXPECT_EQ(h.v2.ObjArr[5], 1);
  EXPECT_EQ(h.sound.once.front(), "Button");
  EXPECT_TRUE(h.c->once);
  h.c->saveFun();  // leaving the new run through the home dialog saves it in the old one's place
  // Game 2 saves 20 keys: 11 common to all games, 6 lists shared with game 3, and BlackArr,
  // BlackCount and closeArr. The score is 0 rather than the old 70, so nothing of the wiped save
  // comes back.
  EXPECT_EQ(h.store().disk.size(), 20u);
  EXPECT_EQ(h.store().disk["lastFrame"], Value(4));
  EXPECT_EQ(h.store().disk["score"], Value(0));
}

// The harness is still on the title and h.play() was not called, so saveFun must neither flush nor
// put a key into memory. Otherwise a store of start values could replace an earlier save.
TEST(Save, WritesNothingWhileNoRunIsUnderWay) {
  Harness h(1);
  h.c->saveFun();
  EXPECT_EQ(h.store().flushes, 0);
  EXPECT_TRUE(h.store().memory.empty());
}

TEST(Save, KeysAndKindsOfEveryGame) {
  struct Case {
    int game;
    std::size_t keys;
  };
  // The totals are sums: game 1 has 11 common keys, woodsCount and 90 flags, which makes 102; game
  // 2 has 11 + 6 + 3 = 20; game 3 has 11 + 6 = 17.
  for (const Case k : {Case{1, 102}, Case{2, 20}, Case{3, 17}}) {
    Harness h(k.game);
    h.play();
    h.c->timeCnt = 431.5;
    h.c->saveFun();
    EXPECT_EQ(h.store().flushes, 1);
    EXPECT_EQ(h.store().disk.size(), k.keys) << "game " << k.game;
    auto& d = h.store().disk;
    EXPECT_TRUE(d["timeCnt"].isReal());
    EXPECT_TRUE(d["score"].isInt());
    EXPECT_TRUE(d["lastFrame"].isInt());
    EXPECT_TRUE(d["HitClip"].isBool());
    EXPECT_TRUE(d["array"].isList());
    // In the store a list keeps the empty text at index 0, where the record holds the number 0.
    // Real entries start at index 1, so code that reads a stored list has to skip the first one.
    EXPECT_EQ(d["MArr1"].asList().front(), Value(""));
    if (k.game == 1) {
      EXPECT_EQ(d["MArr2"], Value(stage::List{"", 1, 2, 4, 5}));
      for (const char* flag : {"open1", "puzzlesolved7", "seen_4", "lader_taken", "c3_hitted", "All_woods"})
        EXPECT_EQ(d[flag], Value(false)) << flag;
      EXPECT_EQ(d.count("MArr6"), 0u);
    } else {
      // PuzzleArr starts with each entry holding its own index as text, so the last one is "9" in
      // game 2 and "11" in game 3. ObjArr has 121 entries because index 0 is the filler before 1
      // to 120.
      EXPECT_EQ(d["PuzzleArr"].asList().back(), Value(k.game == 2 ? "9" : "11"));
      EXPECT_EQ(d["ObjArr"].asList().size(), 121u);
    }
  }
}

// Every key of every store, by name, with the kind of its value.
TEST(Save, EveryKeyByNameWithItsKind) {
  // The kinds matter because loading checks them: an Int where a Bool belongs is treated as
  // damaged. Inventory is kept apart from IntList since it is a plain list of item ids without the
  // filler at index 0.
  enum Kind { Int, Real, Bool, IntList, TextList, Inventory };
  const std::vector<std::pair<std::string, Kind>> common{
      {"lastFrame", Int}, {"timeCnt", Real}, {"score", Int}, {"array", Inventory}, {"TopCount", Int},
      {"HitClip", Bool},  {"MArr1", IntList}, {"MArr2", IntList}, {"MArr3", IntList}, {"MArr4", IntList},
      {"MArr5", IntList}};
  const char* game1Flags =
      "open1 open2 open3 open4 open5 open6 open7 open8 "
      "puzzlesolved1 puzzlesolved2 puzzlesolved3 puzzlesolved4 puzzlesolved5 puzzlesolved6 puzzlesolved7 "
      "seen_1 seen_2 seen_4 "
      "nife_taken belt_taken liver_taken wood1_taken stone1_taken glass_taken tool1_taken tool2_taken "
      "stick1_taken axe1_taken tool3_taken box1_taken cutter_taken rollar_taken paper_taken spaner_taken "
      "roap1_taken src_taken magnut_taken magnut1_taken key_taken black2_taken chain_taken sant_taken "
      "piece1_taken wood2_taken lock_taken arr_taken eaty_taken tool4_taken hammer_taken r1_taken r2_taken "
      "lader_taken "
      "nife_hitted nife2_hitted belt_hitted liver_hitted wood2_hitted stone1_hitted glass1_hitted "
      "tool1_hitted stick1_hitted axe1_hitted tool3_hitted cutter_hitted rollar_hitted spaner_hitted "
      "roap1_hitted src_hitted mag_hitted key_hitted black2_hitted chain_hitted sant_hitted piece1_hitted "
      "c1_hitted lock_hitted eaty_hitted tool4_hitted c2_hitted r2_hitted c3_hitted "
      "woods1_taken woods2_taken woods3_taken woods4_taken woods1_hitted woods2_hitted woods3_hitted "
      "woods4_hitted All_woods";
  for (int game : {1, 2, 3}) {
    auto keys = common;
    if (game == 1) {
      keys.push_back({"woodsCount", Int});
      std::istringstream names(game1Flags);
      int flags = 0;
      for (std::string n; names >> n; ++flags) keys.push_back({n, Bool});
      // Counting the names guards the list above against a dropped or doubled word, which would
      // otherwise show up only as a puzzling difference in the total of 102.
      EXPECT_EQ(flags, 90);
    } else {
      for (const char* k : {"MArr6", "ObjArr", "HitArr"}) keys.push_back({k, IntList});
      for (const char* k : {"PuzzleArr", "openArr", "clueArr"}) keys.push_back({k, TextList});
      if (game == 2) {
        keys.push_back({"BlackArr", IntList});
        keys.push_back({"BlackCount", Int});
        keys.push_back({"closeArr", TextList});
      }
    }
    Harness h(game);
    h.play();
    h.rec().array = {3, 1};
    h.c->timeCnt = 480;  // a whole number, still saved as a real
    h.c->saveFun();
    auto& d = h.store().disk;
    EXPECT_EQ(d.size(), keys.size()) << "game " << game;
    for (const auto& [key, kind] : keys) {
      SCOPED_TRACE("game " + std::to_string(game) + " key " + key);
      // The presence check comes before d[key] because indexing a map adds an absent key with a
      // default value. For the same reason the total size is compared before this loop starts.
      ASSERT_EQ(d.count(key), 1u);
      const Value& v = d[key];
      switch (kind) {
        case Int: EXPECT_TRUE(v.isInt()); break;
        case Real: EXPECT_TRUE(v.isReal()); break;
        case Bool: EXPECT_TRUE(v.isBool()); break;
        case Inventory: EXPECT_EQ(v, Value(stage::List{3, 1})); break;
        case IntList:
        case TextList: {
          ASSERT_TRUE(v.isList());
          const auto& l = v.asList();
          ASSERT_FALSE(l.empty());
          EXPECT_EQ(l[0], Value(""));
          // The loop begins at 1 since index 0 was just checked as filler. An int list must not
          // carry text in its other entries, and a text list must not carry numbers.
          for (std::size_t i = 1; i < l.size(); ++i)
            EXPECT_TRUE(kind == IntList ? l[i].isInt() : l[i].isText()) << "entry " << i;
        }
      }
    }
  }
}

TEST(Continue, RestoresSceneInventoryBadgeCountdownAndScore) {
  Harness h(1);
  h.play();
  h.run([&] { h.c->gotoAndStop("f2"); });
  h.v1.array = {34, 12, 5};
  h.v1.woodsCount = 2;
  h.v1.paper_taken = true;
  h.c->score = 140;
  h.c->timeCnt = 300;
  h.c->saveFun();

  // The records are cleared between saving and continuing, so whatever is found in them afterwards
  // must have come from the store and not from values left over in the same object.
  h.records.reset();
  h.open();
  EXPECT_EQ(h.clip->clip("loadbtn")->currentFrame(), 1);
  h.cont();
  // In game 1 "main" is frame 4 and "f2" is frame 6, so this shows the run resuming on the scene
  // it was saved on and not on the first one.
  EXPECT_EQ(h.clip->currentFrame(), 6);
  EXPECT_EQ(h.c->score, 140);
  EXPECT_DOUBLE_EQ(h.c->timeCnt, 300);
  EXPECT_TRUE(h.v1.paper_taken);
  EXPECT_EQ(h.v1.array, (controller::IntList{34, 12, 5}));
  EXPECT_TRUE(h.c->once);
  // Entry a of the inventory belongs on place a of the strip: 34 on place 0, 12 on place 1 and 5
  // on place 2. Comparing positions proves that Continue laid the strip out and did not just fill
  // the list.
  for (int a = 0; a < 3; ++a) {
    auto* icon = h.c->icon(h.v1.array[a]);
    auto* place = h.c->marker(a);
    EXPECT_EQ(icon->x(), place->x());
    EXPECT_EQ(icon->y(), place->y());
  }
  EXPECT_EQ(h.c->icon(34)->text("gtxt")->text(), "2");
  EXPECT_EQ(h.c->field("array")->asList().size(), 3u);
}

// A valid lastFrame alone is enough for Continue to be offered. The other keys are absent from the
// store, so they get their start values, and the changes made to the record before reopening must
// not survive: ObjArr[2] goes from 0 back to 1 and the item list is emptied.
TEST(Continue, LastFrameOnlyStoreLoadsStartValues) {
  Harness h(3);
  h.play();  // "main" writes lastFrame into memory; the run is left without a save
  h.v3.ObjArr[2] = 0;
  h.v3.array = {2};
  h.open();
  EXPECT_EQ(h.clip->clip("loadbtn")->currentFrame(), 1);
  h.cont();
  EXPECT_EQ(h.clip->currentFrame(), 4);
  EXPECT_DOUBLE_EQ(h.c->timeCnt, 480);
  EXPECT_EQ(h.c->score, 0);
  EXPECT_TRUE(h.v3.array.empty());
  EXPECT_EQ(h.v3.ObjArr[2], 1);
  EXPECT_EQ(h.v3.MArr5, (controller::IntList{0, 3, 4, 5, 6}));
}

TEST(Continue, DamagedValuesGetTheirStartValues) {
  struct Case {
    std::string key;
    Value stored;
  };
  // The inventory cases cover an unknown id (99), a duplicate (3 twice) and a value that is no
  // list. The rest cover a count out of range, a list with an entry of the wrong kind, a list that
  // is too short, and an int in place of a bool.
  const Case cases[] = {
      {"array", stage::List{3, 99}}, {"array", stage::List{3, 3}}, {"array", "3"},
      {"TopCount", 6},               {"TopCount", -1},             {"MArr2", stage::List{"", "x"}},
      {"ObjArr", stage::List{"", 1}}, {"PuzzleArr", stage::List{"", "solved"}},
      {"BlackCount", 9},             {"HitClip", 1},
  };
  for (const auto& k : cases) {
    Harness h(2);
    h.play();
    h.v2.array = {5, 3};
    h.v2.HitClip = true;
    h.v2.TopCount = 2;
    h.c->saveFun();
    // The value is damaged after the save and in memory, because memory is what the reopened level
    // reads. The other keys keep their saved values, so each case has one bad key.
    h.store().memory[k.key] = k.stored;
    h.open();
    h.cont();
    const auto start = h.rec();
    if (k.key == "array") {
      // The valid ids of a damaged inventory stay; a value that is no list at all leaves none.
      EXPECT_EQ(h.v2.array, k.stored.isList() ? controller::IntList{3} : controller::IntList{}) << k.key;
    } else {
      EXPECT_EQ(h.v2.array, (controller::IntList{5, 3}));
    }
    // A refused TopCount takes HitClip down with it, although true was saved properly for HitClip.
    // The two describe one open close-up, so the flag must not stay set when the count says that
    // none is open.
    if (k.key == "TopCount") {
      EXPECT_EQ(h.v2.TopCount, 0);
      EXPECT_FALSE(h.v2.HitClip);
    }
    if (k.key == "MArr2") { EXPECT_EQ(h.v2.MArr2.size(), 7u); }
    if (k.key == "ObjArr") { EXPECT_EQ(h.v2.ObjArr.size(), 121u); }
    if (k.key == "PuzzleArr") { EXPECT_EQ(h.v2.PuzzleArr[1], "1"); }
    if (k.key == "BlackCount") { EXPECT_EQ(h.v2.BlackCount, 0); }
    if (k.key == "HitClip") { EXPECT_FALSE(h.v2.HitClip); }
    // The view is taken after Continue, and lastFrame 4 in it shows that one damaged value does
    // not cost the player the whole run: the scene is still the saved one.
    EXPECT_EQ(start.lastFrame, 4) << k.key;
  }
}

// The same TopCount of 6 is refused in the damaged-value test, where the run was saved on "main".
// Here it is kept, because the limit is the number of hotspots in the saved scene. The scene
// therefore has to be known before the count is judged.
TEST(Continue, TopCountIsCheckedAgainstTheSavedScene) {
  Harness h(2);
  h.play();
  h.run([&] { h.c->gotoAndStop("f1"); });  // scene 2 has six hotspots
  h.v2.TopCount = 6;
  h.v2.HitClip = true;
  h.c->saveFun();
  h.open();
  h.cont();
  EXPECT_EQ(h.v2.TopCount, 6);
  EXPECT_TRUE(h.v2.HitClip);
}

TEST(Continue, ResumesOnTheLastSceneThatRecordedItself) {
  struct Case {
    int game;
    std::string savedOn;
    int resumesOn;
  };
  // Only the first case resumes somewhere other than where it was saved. Game 2's "f8" leaves
  // lastFrame alone, so the 10 written by "f6" stands and the run resumes there. In game 3 "f8"
  // records itself as 11.
  const Case cases[] = {{2, "f8", 10}, {3, "f8", 11}, {1, "f4", 8}, {2, "f5", 9}};
  for (const auto& k : cases) {
    Harness h(k.game);
    h.play();
    h.run([&] { h.c->gotoAndStop("f6"); });
    h.run([&] { h.c->gotoAndStop(std::string_view(k.savedOn)); });
    h.c->saveFun();
    h.open();
    h.cont();
    EXPECT_EQ(h.clip->currentFrame(), k.resumesOn) << "game " << k.game << " " << k.savedOn;
    EXPECT_EQ(h.store().memory["lastFrame"], Value(k.resumesOn));
  }
}

TEST(Continue, SavedAgainOverwritesEveryKey) {
  Harness h(2);
  h.play();
  h.run([&] { h.c->gotoAndStop("f2"); });
  h.v2.array = {5};
  h.c->score = 35;
  h.c->saveFun();
  h.open();
  h.cont();
  h.run([&] { h.c->gotoAndStop("f3"); });
  // The new item goes to the front, as a pickup does it, so the saved order must be 12 then 5.
  // Appending it would put the icons on the wrong places after Continue.
  h.v2.array.insert(h.v2.array.begin(), 12);
  h.v2.ObjArr[12] = 0;
  h.v2.PuzzleArr[4] = "Done";
  h.v2.BlackCount = 1;
  h.c->score = 98;
  h.c->timeCnt = 120.5;
  h.c->saveFun();
  // Two calls of saveFun give two flushes, so reopening and continuing did not write to disk on
  // their own.
  EXPECT_EQ(h.store().flushes, 2);
  auto& d = h.store().disk;
  EXPECT_EQ(d.size(), 20u);
  EXPECT_EQ(d["lastFrame"], Value(7));
  EXPECT_EQ(d["array"], Value(stage::List{12, 5}));
  EXPECT_EQ(d["ObjArr"].asList().at(12), Value(0));
  EXPECT_EQ(d["PuzzleArr"].asList().at(4), Value("Done"));
  EXPECT_EQ(d["BlackCount"], Value(1));
  EXPECT_EQ(d["score"], Value(98));
  EXPECT_EQ(d["timeCnt"], Value(120.5));

  // Continued once more: the newest item first on the strip.
  h.open();
  h.cont();
  EXPECT_EQ(h.c->icon(12)->x(), h.c->marker(0)->x());
  EXPECT_EQ(h.c->icon(5)->x(), h.c->marker(1)->x());
}

// The frame shows its arrows before the scene view reopens the saved close-up and hides them.
TEST(Continue, AReopenedCloseUpHidesTheArrowsOfAnUngatedFrame) {
  Harness h(1, Scenes::With);
  h.play();
  h.run([&] { h.c->gotoAndStop("f2"); });  // game 1's "f2" shows both arrows whatever is open
  // Both fields are needed for a close-up to count as open when the run is continued. TopCount
  // says which hotspot it is and HitClip that it is showing.
  h.v1.TopCount = 3;
  h.v1.HitClip = true;
  h.c->saveFun();
  h.open();
  h.cont();
  EXPECT_EQ(h.clip->currentFrame(), 6);
  EXPECT_EQ(h.v1.TopCount, 3);
  EXPECT_FALSE(h.c->Right_btn()->visible());
  EXPECT_FALSE(h.c->Left_btn()->visible());
}

TEST(Final, ShowsTheScoreResetsAndWipes) {
  Harness h(2);
  h.play();
  h.c->score = 217;
  h.v2.array = {4};
  h.c->saveFun();
  // The calls are counted beforehand so that the check further down sees just the one added by the
  // final frame, whatever opening the level contributed.
  const int listenerBefore = h.root->listenerCalls;
  // An idle interval stands in for the countdown, which gives the final frame a running timer to
  // stop.
  h.c->tInt = h.stage->setInterval(1000, [] {});
  h.run([&] { h.c->gotoAndStop("finalpages"); });
  EXPECT_EQ(h.clip->currentFrame(), 12);
  // The text shows 217 while the score is already 0, so the frame has to write the total before it
  // resets the score. Swapping the two steps would show 0 to the player.
  EXPECT_EQ(h.clip->text("total_txt")->text(), "217");
  EXPECT_EQ(h.c->score, 0);
  EXPECT_FALSE(h.c->once);
  EXPECT_TRUE(h.c->gameStatus);
  EXPECT_FALSE(h.c->gametimeStart);
  EXPECT_TRUE(h.v2.array.empty());
  EXPECT_TRUE(h.store().memory.empty());
  EXPECT_TRUE(h.store().disk.empty());
  EXPECT_FALSE(h.stage->timerRunning(h.c->tInt));
  EXPECT_GE(h.sound.stops, 1);
  EXPECT_EQ(h.root->listenerCalls, listenerBefore + 1);
  EXPECT_TRUE(h.c->inputEnabled());
  // Saving is refused again once the final frame has cleared the once flag. Otherwise leaving from
  // here would store the reset record and offer Continue for a finished run.
  h.c->saveFun();
  EXPECT_TRUE(h.store().disk.empty());
  h.open();  // the level opened again right after
  EXPECT_EQ(h.clip->clip("loadbtn")->currentFrame(), 2);
}

TEST(Final, AgainRunsTheShellFirstThenShowsPlaypage) {
  Harness h(1);
  h.play();
  h.run([&] { h.c->gotoAndStop("finalpages"); });
  auto* again = h.clip->child("again_btn");
  auto* next = h.clip->child("next_btns");
  h.touch(*again);
  // The shell notes the label at the moment it handles the press. Seeing "finalpages" proves that
  // it ran before the controller moved to "playpage"; in the other order it would note the new
  // label.
  EXPECT_EQ(h.root->labelsAtShellPress, std::vector<std::string>{"finalpages"});
  EXPECT_EQ(h.clip->currentLabel(), "playpage");
  EXPECT_EQ(h.clip->currentFrame(), 10);
  EXPECT_FALSE(h.c->gametimeStart);
  EXPECT_EQ(h.clip->child("next_btns"), next);  // one instance across both frames
  h.c->saveFun();
  EXPECT_EQ(h.store().flushes, 0);
}

TEST(Final, NextButtonAfterTheFinalFrameRunsTheSetUpAgain) {
  Harness h(3);
  h.play();
  h.run([&] { h.c->gotoAndStop("finalpages"); });
  h.run([&] { h.c->gotoAndStop("playpage"); });
  // With gid set to 0, a running timer under gid afterwards can only be one that the new set-up
  // started.
  h.c->gid = 0;
  h.run([&] { h.c->gotoAndStop("main"); });  // the shell's next_btns
  EXPECT_TRUE(h.c->once);
  EXPECT_TRUE(h.stage->timerRunning(h.c->gid));
  EXPECT_EQ(h.store().memory["lastFrame"], Value(4));
}

TEST(EndOfPlay, AllremovedfunsDetachesTheStrip) {
  Harness h(1);
  h.play();
  h.v1.array = {7};
  h.run([&] { h.c->loopFun(); });
  h.c->tInt = h.stage->setInterval(1000, [] {});
  // The id is kept in a local because gid may be changed by the call, while the check needs the
  // timer that was running before it.
  const auto clock = h.c->gid;
  h.run([&] { h.c->allremovedfuns(); });
  EXPECT_FALSE(h.stage->timerRunning(clock));
  EXPECT_FALSE(h.stage->timerRunning(h.c->tInt));  // Vorn1 also stops the countdown
  EXPECT_TRUE(h.c->gameStatus);
  // Item 7 stays on frame 1 when touched, so the strip's handlers are really gone. The last check
  // of this test repeats the same touch after a new set-up and expects frame 2.
  h.touchIcon(7);
  EXPECT_EQ(h.c->icon(7)->currentFrame(), 1);

  // The final frame, then the shell's next_btns: the set-up attaches the strip's handlers anew.
  h.run([&] { h.c->gotoAndStop("finalpages"); });
  h.run([&] { h.c->gotoAndStop("main"); });
  // The list is filled again because the final frame empties the record, and an icon that is not
  // in the list would not be laid out on the strip.
  h.v1.array = {7};
  h.run([&] { h.c->loopFun(); });
  h.touchIcon(7);
  EXPECT_EQ(h.c->icon(7)->currentFrame(), 2);
}

// The gate is a switch and not a counter: after two disables a single enable opens it. Code that
// disables input twice must not expect to need two enables.
TEST(InputGate, OneEnableUndoesAnyNumberOfDisables) {
  Harness h(2);
  h.play();
  h.c->DisabledFunc();
  h.c->DisabledFunc();
  h.c->EnabledFunc();
  EXPECT_TRUE(h.c->inputEnabled());
}

TEST(Records, StartValuesAndResets) {
  controller::Records records;
  controller::MyVar1& v1 = records.v1;
  EXPECT_EQ(*controller::readRecord(records, 1, "MArr2"), Value(stage::List{"", 1, 2, 4, 5}));
  EXPECT_EQ(*controller::readRecord(records, 1, "MArr5"), Value(stage::List{""}));
  EXPECT_EQ(*controller::readRecord(records, 3, "MArr5"), Value(stage::List{"", 3, 4, 5, 6}));
  EXPECT_EQ(controller::readRecord(records, 3, "PuzzleArr")->asList().at(11), Value("11"));
  EXPECT_EQ(controller::readRecord(records, 2, "openArr")->asList().size(), 13u);
  // An item's index in InwArr decides its page: entry i opens panel frame i + 1, so item 14 at
  // index 2 opens frame 3.
  EXPECT_EQ(*controller::readRecord(records, 2, "InwArr"), Value(stage::List{"", 7, 14, 29, 19, 22, 32}));
  EXPECT_EQ(*controller::readRecord(records, 1, "woodsCount"), Value(0));
  // A key that the game does not have gives an empty result, which must be tested before it is
  // dereferenced. Here woodsCount exists in game 1 only.
  EXPECT_FALSE(controller::readRecord(records, 3, "woodsCount"));

  controller::IntList before = v1.MArr2;
  v1.MArr2.push_back(3);
  v1.nife_taken = true;
  v1.reset_fun();
  EXPECT_EQ(v1.MArr2, (controller::IntList{0, 1, 2, 4, 5}));
  EXPECT_FALSE(v1.nife_taken);
  // The copy was taken before the push_back and still has five entries, so neither that change nor
  // the reset reaches it.
  EXPECT_EQ(before.size(), 5u);
}

TEST(Records, ResetLeavesTheStoreAlone) {
  Harness h(2);
  h.play();
  h.run([&] { h.c->gotoAndStop("f3"); });
  h.v2.openArr[2] = "open";
  h.c->saveFun();
  const auto memory = h.store().memory;
  platform::Store* so = &h.c->store();
  h.v2.reset_fun();
  EXPECT_EQ(&h.c->store(), so);
  // Reset clears the fields of the record only. The record's lastFrame drops to 0 while memory and
  // disk both keep what saveFun wrote, so a reset alone does not lose the saved run.
  EXPECT_EQ(h.store().memory, memory);
  EXPECT_EQ(h.store().disk, memory);
  EXPECT_EQ(h.v2.openArr[2], "close");
  EXPECT_EQ(h.v2.lastFrame, 0);
}

}  // namespace
}  // namespace ctrl_test

namespace ctrl_test {
namespace {

TEST(Continue, ADamagedValueIsLoggedByKey) {
  std::ostringstream out;
  // The default logger is global to the process, so it is kept here and put back before the
  // checks. The sink refers to out, which must therefore outlive the time the capturing logger is
  // in use.
  auto saved = spdlog::default_logger();
  spdlog::set_default_logger(
      std::make_shared<spdlog::logger>("capture", std::make_shared<spdlog::sinks::ostream_sink_st>(out)));
  {
    Harness h(1);
    h.play();
    h.c->saveFun();
    // Three kinds of damage are set up, one for each message below: an id that is no item of game
    // 1, an int where a bool belongs, and a key that is absent.
    h.store().memory["array"] = stage::List{40};
    h.store().memory["HitClip"] = 1;
    h.store().memory.erase("woodsCount");
    h.open();
    h.cont();
  }
  spdlog::set_default_logger(saved);
  EXPECT_NE(out.str().find("VornEscape1: key HitClip holds 1"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("VornEscape1: the inventory entry 40 is not an item of this game"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("1 keys missing (first: woodsCount)"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace ctrl_test
