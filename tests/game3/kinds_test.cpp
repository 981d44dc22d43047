// Game 3's kinds on small symbols built in code, where the shipped flow cannot reach a case.
#include <gtest/gtest.h>

#include "room/shared_kinds.h"
#include "controller/records.h"
#include "game3/game3.h"
#include "stage/stage.h"

namespace {

using namespace stage;
using controller::MyVar3;

// The child exists only while its parent's frame lies within first..last, both inclusive.
Placement place(std::string name, std::string symbol, int first, int last) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(symbol);
  p.first = first;
  p.last = last;
  return p;
}

SymbolDef symbol(std::string name, int frames, std::vector<Placement> children = {}, std::string cls = {}) {
  SymbolDef d;
  d.name = name;
  d.frames = frames;
  d.children = std::move(children);
  d.className = std::move(cls);
  return d;
}

class Kinds : public testing::Test {
 protected:
  Kinds() {
    room::registerSharedKinds(registry, records);
    game3::registerClasses(registry, records);
    // std::move is only a cast here, so d.name is still intact when it is used as the key.
    auto add = [this](SymbolDef d) { lib.symbols[d.name] = std::move(d); };
    add(symbol("Area", 1));
    SymbolDef lock = symbol("Lock", 7, {place("mc1", "Area", 1, 1)}, "G3ExitLock");
    lock.params = {{"item", 24}, {"used", "HitArr[24]"}, {"hotspot", 2}, {"last", 7}, {"escape", 3}};
    add(std::move(lock));
    // The lock is placed on frame 2 alone, so it appears when the door gets there and goes when
    // the door moves on.
    add(symbol("Door", 43, {place("cnt", "Lock", 2, 2)}));
    add(symbol("Root", 1, {place("door", "Door", 1, 1)}));
    lib.app.root = "Root";
  }
  controller::Records records;
  controller::MyVar3& v3 = records.v3;
  Library lib;
  ClassRegistry registry;
};

// A lock shown on its last frame as the done look stays still; only its own animation starts the door.
TEST_F(Kinds, ExitLockStartsTheDoorOnlyWhenItPlayedToItsLastFrame) {
  struct Case {
    bool used;
    bool plays;
    bool doorMoves;
  };
  for (const Case c : {Case{true, false, false}, Case{false, true, true}}) {
    v3.reset_fun();
    // The flag is set before the stage is built because the lock picks its first frame from it
    // when it appears: 7 if used, otherwise 1.
    if (c.used) v3.HitArr[24] = 0;
    Stage stage(lib, registry);
    Clip& root = stage.start("Root");
    Clip* door = root.clip("door");
    // The door is stopped on frame 2, so only the lock can take it further.
    door->gotoAndStop(2);
    Clip* lock = door->clip("cnt");
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->currentFrame(), c.used ? 7 : 1);
    // Playing from 2 reaches the last frame, 7, by animation, unlike the used case, which is
    // placed there directly.
    if (c.plays) lock->gotoAndPlay(2);
    stage.advance(400);
    // Only the door is read after the advance, since the lock leaves the stage once the door
    // passes frame 2.
    EXPECT_EQ(door->currentFrame() > 2, c.doorMoves) << "used " << c.used;
  }
}

}  // namespace
