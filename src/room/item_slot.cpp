/*
 * Spends the selected item on its slot each time `mc1` is tapped, until no slot is left. A slot
 * counts as filled when its item's `HitArr` entry is 0, so both the pictures and the completion
 * test come from the record and survive leaving the clip. The constructor scripts the frames by
 * form; a tap runs `fill`, whose fade ends in `fadeEnd`, and that either waits for the next item
 * or starts the opening.
 */
#include "room/item_slot.h"

#include <algorithm>
#include <utility>

namespace room::list {

namespace {

const std::vector<std::pair<std::string, SlotForm>> kForms{
    {"Plain", SlotForm::Plain}, {"Reward", SlotForm::Reward}, {"Animate", SlotForm::Animate}};
const std::vector<std::string> kPrefixes{"d", "s"};

// The items in slot order: each one an item of game `game`.
stage::ParamDecl itemsParam(int game) {
  // Runs the single-item check on each entry and reports the first failure, counting slots from 1:
  // a bad items[0] reads "at slot 1 ...".
  return {"items", stage::ParamDecl::Kind::IntList, false, [one = itemParam(game).check](const stage::Value& v) {
            const auto& items = v.asList();
            for (std::size_t i = 0; i < items.size(); ++i)
              if (auto p = one(items[i]); !p.empty()) return "at slot " + std::to_string(i + 1) + " " + p;
            return std::string();
          }};
}

}  // namespace

ItemSlotClip::ItemSlotClip(stage::Stage& s, const stage::SymbolDef* d, SlotRow row, const Lists& rec)
    : ListClip(s, d, rec), row_(std::move(row)) {
  exposeStages(row_.items);
  exposeReward(row_.reward);
  auto arm = [this] {
    showSlots();
    onTap("mc1", [this] { fill(); });
  };
  // Without a close-up, frame 1 does both jobs: it skips to the last frame when all items are used
  // and otherwise arms the slots.
  if (row_.form == SlotForm::Plain) {
    addFrameScript(1, [this, arm] {
      stop();
      if (complete()) {
        gotoAndStop(row_.last);
        return;
      }
      arm();
    });
  } else {
    addOpenFrame([this] { return complete(); }, row_.last);
    addFrameScript(2, [this, arm] {
      stop();
      armClose();
      arm();
    });
  }
  if (row_.form == SlotForm::Animate)
    addFrameScript(3, [this] {
      showBack(true);
      inputOff();
    });
  if (row_.form != SlotForm::Reward) addFrameScript(row_.on, [this] { inputOn(); });
  addRewardFrame(row_.last, row_.reward);
}

SlotRow ItemSlotClip::rowOf(const stage::SymbolDef& d) {
  SlotRow row{.prefix = d.textParam("prefix"), .on = d.intParam("on"), .last = d.intParam("last"),
              .reward = rewardOf(d)};
  // A name that is not in the table leaves the row's default, Plain.
  for (const auto& [name, form] : kForms)
    if (d.textParam("form") == name) row.form = form;
  for (const auto& item : d.params.at("items").asList()) row.items.push_back(item.asInt());
  return row;
}

std::vector<stage::ParamDecl> ItemSlotClip::params(int game, const stage::SymbolDef& d) {
  using K = stage::ParamDecl::Kind;
  std::vector<std::string> forms;
  for (const auto& f : kForms) forms.push_back(f.first);
  std::vector<stage::ParamDecl> p{choiceParam("form", forms), choiceParam("prefix", kPrefixes), itemsParam(game),
                                  {"last", K::Frame}, itemParam(game, "reward", true),
                                  intParam("retire", true, 0, kMostHotspots)};
  // Without the frame that gives input back, a form that switches input off would leave it off.
  if (d.textParam("form") != "Reward") p.push_back({"on", K::Frame});
  return p;
}

// Asks for the slot children on the frame where the form arms them: Plain with prefix d and two
// items needs mc1, d1 and d2 on frame 1, the other forms on frame 2.
std::vector<stage::NeededChild> ItemSlotClip::needsOf(const stage::SymbolDef& d) {
  const SlotRow row = rowOf(d);
  const std::string at = row.form == SlotForm::Plain ? "1" : "2";
  std::vector<stage::NeededChild> n;
  if (row.form != SlotForm::Plain) n = {{"1", "rc"}, {"2", "Down_btn"}};
  n.push_back({at, "mc1"});
  for (std::size_t i = 1; i <= row.items.size(); ++i) n.push_back({at, row.prefix + std::to_string(i)});
  for (auto& r : rewardNeeds(d)) n.push_back(std::move(r));
  return n;
}

// True for an empty item list too, since `all_of` holds over no elements.
bool ItemSlotClip::complete() const {
  return std::all_of(row_.items.begin(), row_.items.end(), [this](int item) { return used(item); });
}

void ItemSlotClip::showSlots() {
  for (std::size_t i = 0; i < row_.items.size(); ++i)
    setAlphaOf(row_.prefix + std::to_string(i + 1), used(row_.items[i]) ? 1 : 0);
}

// Fills at most one slot per tap. With items {5, 8} and 8 selected, slot 1 is passed over,
// `HitArr[8]` becomes 0 and child 2 fades in; a tap with no fitting item does nothing.
void ItemSlotClip::fill() {
  for (std::size_t i = 0; i < row_.items.size(); ++i) {
    const int item = row_.items[i];
    if (!selected(item) || used(item)) continue;
    rec_.HitArr.at(item) = 0;
    release(item);
    consume(Use::AtOnce);
    // Input stays off during the fade so that no second tap can start another; `fadeEnd` decides
    // when it returns.
    inputOff();
    fade(row_.prefix + std::to_string(i + 1), 1, [this] { fadeEnd(); });
    return;
  }
}

// The item was marked used before the fade began, so `complete` already counts it here: with two
// slots the first fade finds it false and the second true.
void ItemSlotClip::fadeEnd() {
  switch (row_.form) {
    case SlotForm::Plain:  // input stays off through the opening
      if (complete()) gotoAndPlay(2);
      else inputOn();
      break;
    case SlotForm::Reward:
      inputOn();
      if (complete()) {
        showBack(true);
        gotoAndStop(row_.last);
      }
      break;
    case SlotForm::Animate:  // frame 3 brings the back button back and switches input off
      inputOn();
      if (complete()) gotoAndPlay(3);
      break;
  }
}

}  // namespace room::list
