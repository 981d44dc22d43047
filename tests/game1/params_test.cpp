// The kit's game rules for parameters: an item of the game, a flag of its record.
#include <gtest/gtest.h>

#include <algorithm>

#include "controller/records.h"
#include "game1/puzzles.h"
#include "game1/steps.h"
#include "room/dial_lock.h"
#include "room/list_kinds.h"
#include "room/params.h"

namespace {

using stage::Value;

// Each row pairs a declaration with a value, and check must answer with exactly the text given.
// The item rows sit on both sides of each game's limit: 35 passes and 36 is refused for game 1,
// while 36 passes for game 3. The flag rows do the same for list entries: openArr[12] passes,
// openArr[13] does not, and entry 0 is refused.
TEST(RoomParams, ItemsAndFlagsOfTheGame) {
  struct Case {
    const char* what;
    stage::ParamDecl decl;
    Value value;
    // The whole message, compared word for word, so rewording a check means changing its rows here
    // too.
    const char* problem;
  };
  const Case cases[] = {
      {"first item", room::itemParam(1), 1, ""},
      {"last item of game 1", room::itemParam(1), 35, ""},
      {"beyond game 1", room::itemParam(1), 36, "is 36, which is not an item of game 1 (1 to 35)"},
      {"last item of game 3", room::itemParam(3), 36, ""},
      {"no item 0", room::itemParam(2), 0, "is 0, which is not an item of game 2 (1 to 32)"},
      {"a flag of game 1", room::flagParam(1, "taken"), "nife_taken", ""},
      {"no such flag", room::flagParam(1, "taken"), "nife_tken", "names \"nife_tken\", which is not a flag of MyVar1"},
      {"an entry of game 2's HitArr", room::flagParam(2, "flag"), "HitArr[9]", ""},
      {"an entry of game 2's openArr", room::flagParam(2, "flag"), "openArr[12]", ""},
      {"beyond game 2's openArr", room::flagParam(2, "flag"), "openArr[13]", "names \"openArr[13]\", which is not a flag of MyVar2"},
      {"the dummy entry 0", room::flagParam(2, "flag"), "HitArr[0]", "names \"HitArr[0]\", which is not a flag of MyVar2"},
      {"game 2's black pieces", room::flagParam(2, "flag"), "BlackArr[3]", ""},
      {"no black pieces in game 3", room::flagParam(3, "flag"), "BlackArr[3]", "names \"BlackArr[3]\", which is not a flag of MyVar3"},
      {"no such list", room::flagParam(3, "flag"), "Hits[3]", "names \"Hits[3]\", which is not a flag of MyVar3"},
      {"no index", room::flagParam(3, "flag"), "HitArr", "names \"HitArr\", which is not a flag of MyVar3"},
      {"a named flag in a list game", room::flagParam(2, "flag"), "nife_taken", "names \"nife_taken\", which is not a flag of MyVar2"},
      {"one of the choices", room::choiceParam("use", {"AtOnce", "Shared"}), "Shared", ""},
      {"none of the choices", room::choiceParam("use", {"AtOnce", "Shared"}), "Later", "is \"Later\", not one of AtOnce, Shared"},
      {"a hotspot in range", room::intParam("retire", true, 0, 7), 7, ""},
      {"a hotspot out of range", room::intParam("retire", true, 0, 7), 8, "is 8, outside 0 to 7"},
  };
  // All rows fail on this one line, so the label is what tells them apart.
  for (const auto& c : cases) EXPECT_EQ(c.decl.check(c.value), c.problem) << c.what;
}

// The decl named `name` among a kind's params.
stage::ParamDecl declOf(const std::vector<stage::ParamDecl>& decls, const std::string& name) {
  // Returns a copy of the first match, so the result doesn't depend on the list that was searched.
  for (const auto& d : decls)
    if (d.name == name) return d;
  // ADD_FAILURE records the failure without returning. A fatal assertion wouldn't compile here,
  // because it returns nothing from a function that has to return a declaration.
  ADD_FAILURE() << "no param " << name;
  // The caller carries on with an empty declaration, so a missing name may bring further failures
  // after this one.
  return {};
}

// Two kinds of refusal appear for a use. Text that doesn't parse gets "has", the quoted use and
// the expected form. Text that parses but names a bad item or flag gets the quoted use followed by
// the item's or flag's own message, as with item 40: "is 40, which is not an item of game 1 (1 to
// 35)".
TEST(RoomParams, StagedUsesHotspotListsPiecesAndFacesOfTheKinds) {
  struct Case {
    const char* what;
    stage::ParamDecl decl;
    Value value;
    const char* problem;
  };
  const auto rotation = game1::RotationPuzzleClip::params(1);
  const auto swap = game1::SwapPuzzleClip::params(1);
  const std::string form =
      "which is not of the form \"item N on AREA at F sets FLAG shows G\" (or plays G; \"tap on …\" for a press; "
      "\"sets FLAG\" optional)";
  // The messages built on form are kept in named strings because Case holds bare pointers. The
  // c_str() of a temporary would dangle before the loop reads it.
  const std::string badUse = "has \"item 26 on mc1 at 2 sets c1_hitted goes 3\", " + form;
  // Frames count from 1: "at 0" is refused while "at 1" passes in other rows.
  const std::string noFrame = "has \"tap on mc at 0 sets open1 shows 2\", " + form;
  // The sets clause may be left out whole, but the word can't stand without a flag: "at 7 shows 8"
  // passes, "at 7 sets shows 8" does not.
  const std::string setsNothing = "has \"tap on mc1 at 7 sets shows 8\", " + form;
  // In the hotspot lists the first number is the scene and the rest are its hotspots. With true,
  // [5, 1, 2] is refused for naming two hotspots; with false, [5, 1, 2, 3, 4] is accepted. The
  // faces must be a permutation of 1 to 6, so [3, 5, 1, 6, 2, 2] fails: 2 comes twice and 4 is
  // missing.
  const Case cases[] = {
      {"an item use", game1::usesParam(1), "item 26 on mc1 at 2 sets c1_hitted shows 3", ""},
      {"a press that plays", game1::usesParam(1), "tap on mc2 at 3 sets open1 plays 3", ""},
      {"neither shows nor plays", game1::usesParam(1), "item 26 on mc1 at 2 sets c1_hitted goes 3", badUse.c_str()},
      {"no frame 0", game1::usesParam(1), "tap on mc at 0 sets open1 shows 2", noFrame.c_str()},
      {"a press that sets no flag", game1::usesParam(1), "tap on mc1 at 7 shows 8", ""},
      {"an item use that sets no flag", game1::usesParam(1), "item 6 on mc at 1 plays 2", ""},
      {"sets without its flag", game1::usesParam(1), "tap on mc1 at 7 sets shows 8",
       setsNothing.c_str()},
      {"an item of no game", game1::usesParam(1), "item 40 on mc1 at 2 sets c1_hitted shows 3",
       "\"item 40 on mc1 at 2 sets c1_hitted shows 3\": item is 40, which is not an item of game 1 (1 to 35)"},
      {"a flag of no record", game1::usesParam(1), "tap on mc at 1 sets c9_hitted shows 2",
       "\"tap on mc at 1 sets c9_hitted shows 2\" names \"c9_hitted\", which is not a flag of MyVar1"},
      {"a hotspot of scene 3", game1::sceneHotspotsParam(1, "retireIn", true), stage::List{3, 5}, ""},
      {"beyond scene 2's hotspots", game1::sceneHotspotsParam(1, "retireIn", true), stage::List{2, 6},
       "is [2, 6], which is not [scene, hotspot] of one of the game's scene views"},
      {"no scene 6 in game 1", game1::sceneHotspotsParam(1, "retireIn", true), stage::List{6, 1},
       "is [6, 1], which is not [scene, hotspot] of one of the game's scene views"},
      {"one hotspot only", game1::sceneHotspotsParam(1, "retireIn", true), stage::List{5, 1, 2},
       "is [5, 1, 2], which is not [scene, hotspot] of one of the game's scene views"},
      {"several hotspots listed", game1::sceneHotspotsParam(1, "addsTo", false), stage::List{5, 1, 2, 3, 4}, ""},
      {"a piece at its angle", declOf(rotation, "start"), "m2=-90", ""},
      {"a piece without its m", declOf(rotation, "start"), "2=180",
       "has \"2=180\", which is not of the form \"m2=180\""},
      {"a segment's pieces", declOf(rotation, "flow"), "f5: m2=0 m4=180", ""},
      {"a segment without its colon", declOf(rotation, "flow"), "f5 m2=0",
       "has \"f5 m2=0\", which is not of the form \"f5: m2=0 m4=180\""},
      {"each face once", declOf(swap, "start"), stage::List{3, 5, 1, 6, 2, 4}, ""},
      {"a face twice", declOf(swap, "start"), stage::List{3, 5, 1, 6, 2, 2},
       "is [3, 5, 1, 6, 2, 2], which does not show each face 1 to 6 once"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.decl.check(c.value), c.problem) << c.what;
}

TEST(RoomParams, ANamedFlagIsTheRecordsMember) {
  controller::Records records;
  // A reference, so the later check reads the record itself and shows that set() wrote through to
  // it.
  auto& member = records.v1.nife_taken;
  const bool before = member;
  // Starts from false so that only set() can account for the true found afterwards.
  member = false;
  room::Flag f = room::namedFlag(records, 1, "nife_taken");
  ASSERT_TRUE(f.exists());
  f.set();
  EXPECT_TRUE(member);
  member = before;
  // An unknown name yields a flag that reports it doesn't exist, so callers can test for that
  // before using it.
  EXPECT_FALSE(room::namedFlag(records, 1, "nothing").exists());
}

// A parameter may name one flag or a list of them. A list reads as set only when each of its flags
// is, and setting it sets them all. The two lists store this differently: a set HitArr entry holds
// 0, a set openArr entry holds "open".
TEST(RoomParams, AListOfFlagsHoldsWhileAllDo) {
  controller::Records records;
  stage::SymbolDef d;
  d.params["done"] = stage::List{"HitArr[3]", "openArr[2]"};
  d.params["one"] = "HitArr[3]";
  const room::Flag all = room::paramFlag(records, 3, d, "done");
  const room::Flag one = room::paramFlag(records, 3, d, "one");
  // A parameter the symbol lacks gives a flag that doesn't exist.
  EXPECT_FALSE(room::paramFlag(records, 3, d, "absent").exists());
  EXPECT_FALSE(all.isSet());
  one.set();
  EXPECT_TRUE(one.isSet());
  EXPECT_FALSE(all.isSet()) << "one of two is not all";
  // Written straight into the record, not through a flag. The combined flag still sees it, so it
  // reads the record on each call and keeps no state of its own.
  records.v3.openArr[2] = "open";
  EXPECT_TRUE(all.isSet());
  // Both entries are overwritten first, so the checks after set() pass only if it writes each of
  // them: HitArr[3] has to go from 1 back to 0.
  records.v3.HitArr[3] = 1;
  records.v3.openArr[2] = "";
  all.set();
  EXPECT_EQ(records.v3.HitArr[3], 0);
  EXPECT_EQ(records.v3.openArr[2], "open");
}

}  // namespace

namespace {

TEST(RoomParams, ALockRetiresAHotspotOfAScene) {
  const auto decls = room::list::DialPuzzleClip::params(2);
  // Looked up by name, so the order of the kind's parameters doesn't matter. The iterator points
  // into decls, which has to stay alive while it is used.
  const auto it = std::find_if(decls.begin(), decls.end(), [](const stage::ParamDecl& d) { return d.name == "retireIn"; });
  // Fatal, because the lines below dereference the iterator.
  ASSERT_NE(it, decls.end());
  EXPECT_EQ(it->check(stage::List{6, 5}), "");
  // Scene 6 exists, as the line before shows, so here it is hotspot 7 that is refused. Next the
  // scene itself is out of range, and last the hotspot is missing; all three get the same message.
  EXPECT_EQ(it->check(stage::List{6, 7}), "is [6, 7], which is not [scene, hotspot] of one of the game's scene views");
  EXPECT_EQ(it->check(stage::List{7, 1}), "is [7, 1], which is not [scene, hotspot] of one of the game's scene views");
  EXPECT_EQ(it->check(stage::List{6}), "is [6], which is not [scene, hotspot] of one of the game's scene views");
}

}  // namespace
