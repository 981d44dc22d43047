#pragma once
// The app window: maps SDL input and window events to the stage and the lifecycle, and runs the
// main loop that advances, draws and presents.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frontend/painter.h"
#include "frontend/sdl_ptr.h"
#include "platform/services.h"
#include "stage/stage.h"

namespace frontend {

// Escape/Backspace/AC Back = Back, F1/Menu/Application = Menu, F3/AC Search = Search, any other
// key = Other; nullopt for a modifier pressed on its own, which is no key press of its own.
std::optional<platform::Key> keyFor(SDL_Keycode code);

// Turns SDL events into stage pointer input and lifecycle notices. The left mouse button and the
// first finger down are the one pointer; mouse events SDL makes from touches, and touches it makes
// from the mouse, are dropped, so one touch is one press.
class EventRouter {
 public:
  // windowW × windowH is the window size in the units of mouse coordinates.
  void handle(const SDL_Event& e, int windowW, int windowH, stage::Stage& stage, platform::Lifecycle& lifecycle);

 private:
  std::optional<SDL_FingerID> finger_;
};

struct WindowOptions {
  int width = 800, height = 480;
  std::string title = "Vorn Escape";
  std::filesystem::path contentDir;  // where image looks are found
  std::string fontPath = kDefaultFontPath;
};

class Window {
  struct Token {};  // lets only open() construct

 public:
  // Null (logged) when there is no display or no window could be made.
  static std::unique_ptr<Window> open(const WindowOptions& options = {});
  explicit Window(Token) {}
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Runs until the lifecycle asks to quit; returns the exit status. A frame is drawn only when the
  // stage, the banner or the window changed; in between the loop rests until the next event or the
  // next thing due. `poll` is called at every wake (at least every quarter second) with the stage clock,
  // `firstFrameShown` once, right after the first frame is presented.
  int run(stage::Stage& stage, platform::Lifecycle& lifecycle, platform::Ads& ads,
          std::function<void(std::int64_t nowMs)> poll, std::function<void()> firstFrameShown = {});

  // Draws and presents one frame of the stage (the loop does this when something changed).
  void draw(const stage::Stage& stage, bool banner);
  // Idle work until `deadline` (SDL ticks), as the loop does while it rests: see Painter::prepare.
  bool prepare(const stage::Stage& stage, std::uint64_t deadline);

  SDL_Window* sdlWindow() const { return window_.get(); }
  std::uint64_t framesDrawn() const { return frames_; }

 private:
  struct VideoSession {
    VideoSession();
    ~VideoSession();
    VideoSession(const VideoSession&) = delete;
    VideoSession& operator=(const VideoSession&) = delete;
    bool ok = false;
  };

  VideoSession video_;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;
  EventRouter router_;
  std::uint64_t frames_ = 0;
};

}  // namespace frontend
