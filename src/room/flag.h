#pragma once
// A flag of a game's state record, read and set through one small interface, so that the clip kinds
// work with game 1's named Booleans as with the list entries of games 2 and 3. A flag refers into one
// run's records: it is made by that run's class factories and lives no longer than its clips.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace room {

class Flag {
 public:
  Flag() = default;  // no flag: never set, setting it does nothing
  Flag(bool& b) : get_([&b] { return b; }), set_([&b] { b = true; }) {}  // NOLINT: implicit on purpose
  Flag(std::function<bool()> get, std::function<void()> set) : get_(std::move(get)), set_(std::move(set)) {}

  // An entry of an integer list that holds `unset` until the flag is set (games 2 and 3: 1 → 0).
  static Flag intEntry(std::vector<int>& list, int index, int unset, int setTo) {
    return {[&list, index, unset] { return index < static_cast<int>(list.size()) && list[index] != unset; },
            [&list, index, setTo] { if (index < static_cast<int>(list.size())) list[index] = setTo; }};
  }
  // An entry of a text list that holds `setText` once set ("open", "Done").
  static Flag textEntry(std::vector<std::string>& list, int index, std::string setText) {
    return {[&list, index, setText] { return index < static_cast<int>(list.size()) && list[index] == setText; },
            [&list, index, setText] { if (index < static_cast<int>(list.size())) list[index] = setText; }};
  }

  bool exists() const { return static_cast<bool>(get_); }
  bool isSet() const { return get_ && get_(); }
  void set() const { if (set_) set_(); }

 private:
  std::function<bool()> get_;
  std::function<void()> set_;
};

}  // namespace room
