/*
 * Checks how network interfaces are listed and how changes to them are announced. SystemNetwork is
 * given a lister function and a time with each poll, so the tests move the clock and swap the list
 * without touching the real network. A notice is due when the set of active interfaces differs
 * from the one seen before, and a failed list counts as a difference. ScriptedNetwork is driven by
 * direct calls and needs no polling.
 */
#include "platform/network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using platform::InterfaceList;
using platform::NetworkInterface;
using platform::ScriptedNetwork;
using platform::SystemNetwork;

namespace {

TEST(SystemInterfaces, LoopbackIsNeverListed) {
  InterfaceList list = platform::listSystemInterfaces();
  ASSERT_TRUE(list);  // Linux always lists
  for (const auto& i : *list) EXPECT_NE(i.name, "lo");
}

// A lister the test controls.
class SystemNetworkTest : public ::testing::Test {
 protected:
  InterfaceList current = std::vector<NetworkInterface>{{"eth0", true}, {"wlan0", false}};
  int lists = 0;
  int notices = 0;
  // Declared after the fields its lister uses, so they are initialised before the lister can be
  // called. Each call hands out a copy of current as it stands at that moment.
  SystemNetwork net{[this] {
    ++lists;
    return current;
  }};
  void SetUp() override {
    net.onChange([this] { ++notices; });
  }
};

TEST_F(SystemNetworkTest, AChangeOfTheActiveSetIsNoticedAtTheNextPoll) {
  // Polling with the list unchanged gives no notice: the starting state is not itself a change.
  net.poll(0);
  EXPECT_EQ(notices, 0);
  current = std::vector<NetworkInterface>{{"eth0", false}, {"wlan0", false}};
  net.poll(500);  // within the second: not listed again
  EXPECT_EQ(notices, 0);
  net.poll(1000);
  EXPECT_EQ(notices, 1);
  net.poll(2000);  // unchanged
  EXPECT_EQ(notices, 1);
  current = std::vector<NetworkInterface>{{"eth0", false}, {"wlan0", true}};  // a different one active
  net.poll(3000);
  EXPECT_EQ(notices, 2);
  current = std::vector<NetworkInterface>{{"eth0", false}, {"wlan0", true}, {"usb0", false}};
  net.poll(4000);  // a new inactive interface leaves the active set as it was
  EXPECT_EQ(notices, 2);
  current = std::nullopt;  // the list fails
  net.poll(5000);
  EXPECT_EQ(notices, 3);
  EXPECT_FALSE(net.interfaces());
}

// Polls come at 0, 33, 66 and so on up to 2970. A listing is due at 0, at 1023 (the first poll
// past 1000) and once more soon after 2000, which makes three.
TEST_F(SystemNetworkTest, PollsAboutOnceASecond) {
  // Taken as a base so that a listing made during construction is not counted.
  int before = lists;
  for (std::int64_t t = 0; t < 3000; t += 33) net.poll(t);
  EXPECT_EQ(lists - before, 3);
}

TEST(ScriptedNetwork, OnlineOfflineAndNoList) {
  ScriptedNetwork net;
  int notices = 0;
  net.onChange([&] { ++notices; });
  // A missing list counts as nothing active, and the test before && keeps it from being
  // dereferenced.
  auto anyActive = [&] {
    auto list = net.interfaces();
    return list && std::any_of(list->begin(), list->end(), [](const auto& i) { return i.active; });
  };
  EXPECT_TRUE(anyActive());
  net.setOnline(false);
  EXPECT_EQ(notices, 1);
  ASSERT_TRUE(net.interfaces());
  // Offline still gives a list, with its interfaces inactive. That differs from setNoList, where
  // there is no list at all.
  EXPECT_FALSE(net.interfaces()->empty());
  EXPECT_FALSE(anyActive());
  net.setOnline(false);  // the script's command always sends the notice
  EXPECT_EQ(notices, 2);
  net.setOnline(true);
  EXPECT_TRUE(anyActive());
  net.setNoList(true);
  EXPECT_FALSE(net.interfaces());
  EXPECT_EQ(notices, 3);
  EXPECT_FALSE(ScriptedNetwork(false).interfaces()->front().active);
}

}  // namespace
