#pragma once
// A stand-in controller for the shell's tests: a clip that implements shell::RunningGame over the
// tiny content in tests/shell/content, with the controller's life cycle in its simplest form.
#include "platform/services.h"
#include "shell/running_game.h"
#include "stage/stage.h"

namespace shelltest {

class TestGame : public stage::Clip, public shell::RunningGame {
 public:
  TestGame(stage::Stage& stage, const stage::SymbolDef* symbol, platform::Services& services);

  void startFun() override;
  void loadFun() override;
  void GoFun() override;
  void saveFun() override;
  void BgonFun() override;
  void advanceClock() override { ++clockShown; }
  bool musicPlaying() const override;
  stage::Clip& gameClip() override { return *this; }

  platform::Store& store() const;

  int saves = 0;
  int startCalls = 0;
  int clockTicks = 0;
  int clockShown = 0;  // seconds the clock text has moved on

 private:
  void title();
  void scene();
  void finalFrame();
  void startExit();
  shell::ShellHost* host() const { return dynamic_cast<shell::ShellHost*>(root()); }

  platform::Services& svc_;
};

void registerTestGame(stage::ClassRegistry& registry, platform::Services& services);

}  // namespace shelltest
