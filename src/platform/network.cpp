/*
 * Reports network interfaces and tells handlers when the active ones change. SystemNetwork takes a
 * baseline when constructed and compares a fresh list with it in poll(); ScriptedNetwork makes up
 * its single interface from two flags.
 */
#include "platform/network.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <cerrno>
#include <cstring>
#include <map>

#include <spdlog/spdlog.h>

namespace platform {

InterfaceList listSystemInterfaces() {
  ifaddrs* all = nullptr;
  if (getifaddrs(&all) != 0) {
    spdlog::debug("network: getifaddrs failed: {}", std::strerror(errno));
    return std::nullopt;
  }
  // One entry per address: merge them by interface name.
  std::map<std::string, bool> byName;
  for (const ifaddrs* a = all; a; a = a->ifa_next) {
    if (!a->ifa_name || (a->ifa_flags & IFF_LOOPBACK)) continue;
    bool active = (a->ifa_flags & IFF_UP) && (a->ifa_flags & IFF_RUNNING);
    // One active entry is enough: a name seen first as inactive and then as active ends up active.
    // A new name starts as false.
    byName[a->ifa_name] = byName[a->ifa_name] || active;
  }
  freeifaddrs(all);
  std::vector<NetworkInterface> out;
  for (const auto& [name, active] : byName) out.push_back({name, active});
  return out;
}

SystemNetwork::SystemNetwork(std::function<InterfaceList()> lister) : lister_(std::move(lister)) {
  // The starting state is the baseline, so interfaces already active do not cause a notice at the
  // first poll.
  seen_ = activeSet(lister_());
}

SystemNetwork::ActiveSet SystemNetwork::activeSet(const InterfaceList& list) {
  // No list stays distinct from a list with nothing active, so moving between the two counts as a
  // change.
  if (!list) return std::nullopt;
  std::set<std::string> active;
  for (const auto& i : *list)
    if (i.active) active.insert(i.name);
  return active;
}

InterfaceList SystemNetwork::interfaces() { return lister_(); }

void SystemNetwork::poll(std::int64_t nowMs) {
  // The first poll always lists. After a poll at 5000, one at 5999 is skipped and one at 6000
  // lists again.
  if (lastPollMs_ && nowMs - *lastPollMs_ < kPollIntervalMs) return;
  lastPollMs_ = nowMs;
  ActiveSet now = activeSet(lister_());
  if (now == seen_) return;
  // Stored before the handlers run, so the same change is not reported twice.
  seen_ = std::move(now);
  spdlog::info("network: the active interfaces changed");
  const auto handlers = handlers_;
  for (const auto& fn : handlers) fn();
}

InterfaceList ScriptedNetwork::interfaces() {
  // Having no list takes precedence over the online state.
  if (noList_) return std::nullopt;
  return std::vector<NetworkInterface>{{"eth0", online_}};
}

void ScriptedNetwork::setOnline(bool online) {
  online_ = online;
  const auto handlers = handlers_;
  for (const auto& fn : handlers) fn();
}

}  // namespace platform
