#pragma once
// GameController: the one design of the three game controllers Vorn1, Vorn2 and Vorn3. A controller is
// the game's authored timeline (idle frame 1, title frame 2, the scene frames, "finalpages", "playpage");
// its frame scripts carry the life of one game. The shell drives it through shell::RunningGame; the clips
// of the game reach it with controllerOf(*this) and call the operations below. It owns its parts, one
// file each: the inventory strip (icons and selection), the pickup flight and the play clock; the
// operations the clips call keep their names here and are carried out by those parts.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controller/inventory_strip.h"
#include "controller/pickup_flight.h"
#include "controller/play_clock.h"
#include "controller/records.h"
#include "platform/services.h"
#include "shell/running_game.h"
#include "stage/stage.h"

namespace controller {

// One scene frame: where its arrows lead and which it shows.
struct SceneFrameRow {
  int frame = 0;
  std::string label;
  std::string right;          // Rstr
  std::string left;           // Tstr; empty: not set by this frame
  bool showRight = true;
  bool showLeft = false;
  bool gated = false;         // shown only while the record's TopCount is 0
  bool records = true;        // writes lastFrame and runs the one-time set-up
};

// Where the three controllers differ.
struct GameParams {
  int game = 0;                        // 1, 2, 3
  int finalFrame = 0;                  // "finalpages": 9 or 12
  std::vector<SceneFrameRow> scenes;   // frames 4 and up
  bool stopsOnFrame3 = false;          // Vorn1
  bool clearsTIntAtEnd = false;        // Vorn1's allremovedfuns also clears tInt
  bool hidesRightFirstOnMain = false;  // Vorn1's "main" hides Right_btn before the gated show
  bool badgeInSetup = true;            // games 1 and 2 refresh the count badge in the set-up
  bool badgeAfterPress = false;        // game 1: BtextFun and ntxt_fun after every item press
  bool hidesPickupClip = false;        // Vorn2's pickups hide the given clip first
  int holders = 0;                     // scene holders dor1..dorN, on the scene frames 4..N+3

  const SceneFrameRow* scene(int frame) const;
  static GameParams forGame(int game);
};

class GameController : public stage::Clip, public shell::RunningGame {
 public:
  GameController(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services,
                 Records& records, GameParams params);
  ~GameController() override;

  // --- Running-game contract (the shell) ---
  void startFun() override;  // Play: sound, field reset, record reset, store cleared
  void loadFun() override;   // Continue, step 1: record and fields from the store
  void GoFun() override;     // Continue, step 2: shows the saved scene frame
  void saveFun() override;   // writes the store and flushes it once; nothing while `once` is false
  void BgonFun() override;   // the music loop again (a second loop when one plays)
  void advanceClock() override;  // timerunss and the clock text move on a second
  bool musicPlaying() const override;
  stage::Clip& gameClip() override { return *this; }

  // --- Fields (public: the shell and the clips use them directly) ---
  std::string Rstr, Tstr;    // right and left arrow targets
  // The controller's inventory list. After Continue it is the record's list itself (arrayIsRecord).
  std::vector<int> array;
  bool arrayIsRecord = false;
  std::optional<std::string> bgSndObj;             // the music, once the set-up made it
  int bgChannel = 0;
  std::optional<std::string> subSoundObj;          // the effect played last
  int subSoundChannel = 0;

  // --- Clip-facing operations ---
  void DisabledFunc();  // input off for the controller and all its children
  void EnabledFunc();   // input on again (no nesting count)
  void subtakeInv(int id);                              // pick up item id
  void subtakeInv(stage::DisplayObject& clip, int id);  // Vorn2's form: hides the clip first
  void subtakeInv1(int id);                             // a further piece of the counted item
  void subtakeInv1(stage::DisplayObject& clip, int id);
  void coomonremo();            // consume the item pressed last
  void PanelSpliceFun(int id);  // remove item id and deselect all; the caller calls loopFun next
  void loopFun();               // lay the strip out from the record's list
  void panMdFun();              // deselect all
  // The strip's selection: none (0) or one held item. The icons, the highlighted place and the
  // description always show it; clips ask here rather than reading an icon's frame.
  int selectedItem() const { return strip_.selectedItem(); }
  bool isSelected(int id) const { return strip_.isSelected(id); }
  void select(int id);
  void clearSelection();
  void deselect(int id);        // clears the selection when it is id
  void closePanel();            // as a scene change does: nothing selected, the panel on frame 1
  void BtextFun();              // refresh the counted item (leaves the strip at count 0); no-op in game 3
  void ntxt_fun();              // game 1: the badge of md34 shows woodsCount
  // Hotspot-list edits of other scene views (game 1: MyVar1's MArr2, MArr3, MArr5).
  virtual void MarrSpliceFun2(int value);
  virtual void MarrSpliceFun3(int value);
  virtual void MarrSpliceFun5(int value);
  void MarrSpliceFun40(int value, IntList& list);  // games 2 and 3: any of the record's MArr lists
  // Game 2: consume the selected shared item at its last target.
  virtual void stn_fun();
  virtual void kn_fun();
  virtual void frn_fun();
  void playSound(const std::string& name);  // an effect, unless effects are off
  void allremovedfuns();                    // end of play before a clip shows "finalpages"

  // --- Children (null when the current frame lacks them) ---
  stage::Clip* pannals() const;
  stage::Clip* content() const;            // pannals/content
  stage::Clip* icon(int id) const;         // pannals/content/md<id>
  stage::Clip* marker(int index) const;    // pannals/content/nn<index>
  stage::DisplayObject* Right_btn() const;
  stage::DisplayObject* Left_btn() const;
  stage::DisplayObject* Down_btn() const;  // the controller's own, not the holders' back buttons
  stage::Clip* panel() const;
  stage::Clip* ntxt() const;
  stage::Clip* called() const;
  stage::Clip* called1() const;
  stage::Clip* drops() const;
  stage::TextField* timer_txt() const;
  stage::Clip* anothermovClip() const;     // anothermov, while it lives
  stage::Clip* sceneView() const;          // the view `dor` of the scene holder on this frame, or null

  // --- Steps the frames and handlers run (public so tests can drive them) ---
  void resetvaribl();
  void coomonfunscalls();  // one-time set-up of the scene frames
  void inventrys();
  void pannalscontentclicks(stage::Clip& icon);
  void Right_btnFun();
  void Left_btnFun();
  void Down_btnFun();
  void gametimer();
  void FinResetFun();
  void funloop();
  void forloop2(stage::Clip& picture);

  // The owned parts.
  PlayClock& clock() { return clock_; }  // timerunss, min, sec
  InventoryStrip& strip() { return strip_; }  // the icons, the selection, anothermov
  PickupFlight& flight() { return flight_; }  // zm
  const GameParams& params() const { return params_; }
  RecordView record() const { return recordOf(records_, params_.game); }
  Records& records() const { return records_; }  // the run's records
  platform::Store& store() const;

 protected:
  void titleFrame();
  void sceneFrame(const SceneFrameRow& row);
  void finalFrame();
  void startMusic();
  void showWhereItLeads(stage::DisplayObject* arrow, const std::string& target);
  std::vector<int>& layoutList();  // the list the set-up lays out

  platform::Services& services_;
  Records& records_;
  GameParams params_;
  PlayClock clock_;
  InventoryStrip strip_{*this};
  PickupFlight flight_{*this};
};

class Vorn1 : public GameController {
 public:
  Vorn1(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services, Records& records);
  void MarrSpliceFun2(int value) override;
  void MarrSpliceFun3(int value) override;
  void MarrSpliceFun5(int value) override;
};

class Vorn2 : public GameController {
 public:
  Vorn2(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services, Records& records);
  void stn_fun() override;
  void kn_fun() override;
  void frn_fun() override;
};

class Vorn3 : public GameController {
 public:
  Vorn3(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services, Records& records);
};

// The controller that holds obj (obj itself when it is one), walking up the parents; null outside a game.
GameController* controllerOf(stage::DisplayObject& obj);

}  // namespace controller
