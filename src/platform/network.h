#pragma once
// Network interfaces: the system's (getifaddrs, polled) and a scripted one for headless runs.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services.h"

namespace platform {

using InterfaceList = std::optional<std::vector<NetworkInterface>>;

// The system's interfaces without loopback; active = up and running. nullopt when they cannot be listed.
InterfaceList listSystemInterfaces();

// Lists through a lister (the system's unless given) and re-lists about once a second from poll();
// a change in the set of active interfaces calls the change handlers.
class SystemNetwork : public Network {
 public:
  static constexpr std::int64_t kPollIntervalMs = 1000;

  explicit SystemNetwork(std::function<InterfaceList()> lister = listSystemInterfaces);

  InterfaceList interfaces() override;
  void onChange(std::function<void()> fn) override { handlers_.push_back(std::move(fn)); }
  void poll(std::int64_t nowMs) override;

 private:
  using ActiveSet = std::optional<std::set<std::string>>;  // nullopt: no list
  static ActiveSet activeSet(const InterfaceList& list);

  std::function<InterfaceList()> lister_;
  std::vector<std::function<void()>> handlers_;
  ActiveSet seen_;
  std::optional<std::int64_t> lastPollMs_;
};

// Headless: one interface, active or not, as the script says.
class ScriptedNetwork : public Network {
 public:
  explicit ScriptedNetwork(bool online = true, bool noList = false) : online_(online), noList_(noList) {}

  InterfaceList interfaces() override;
  void onChange(std::function<void()> fn) override { handlers_.push_back(std::move(fn)); }
  void poll(std::int64_t) override {}

  // Every interface inactive (false) or one active (true); always sends the change notice.
  void setOnline(bool online);
  // The platform offers no list at all.
  void setNoList(bool noList) { noList_ = noList; }
  bool online() const { return online_; }

 private:
  bool online_;
  bool noList_;
  std::vector<std::function<void()>> handlers_;
};

}  // namespace platform
