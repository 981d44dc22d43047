#include "frontend/window.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <utility>

namespace frontend {
namespace {

constexpr std::uint64_t kMaxStepMs = 100;  // a longer gap (a debugger pause) is not caught up
constexpr std::uint64_t kFrameMs = 16;     // the next frame, when the painter wants one
constexpr std::int64_t kPollMs = 250;      // the longest rest between polls of the platform
constexpr std::uint64_t kPrepareSlackMs = 4;  // of a rest, kept free of idle work

}  // namespace

std::optional<platform::Key> keyFor(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK: return platform::Key::Back;
    case SDLK_F1:
    case SDLK_MENU:
    case SDLK_APPLICATION: return platform::Key::Menu;
    case SDLK_F3:
    case SDLK_AC_SEARCH: return platform::Key::Search;
    case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL: case SDLK_LALT:
    case SDLK_RALT: case SDLK_LGUI: case SDLK_RGUI: case SDLK_MODE: case SDLK_CAPSLOCK:
      return std::nullopt;
    default: return platform::Key::Other;
  }
}

void EventRouter::handle(const SDL_Event& e, int windowW, int windowH, stage::Stage& stage,
                         platform::Lifecycle& lifecycle) {
  // The step has to run its callback before it returns: the callback holds references to locals,
  // and the key case reads `prevented` right afterwards.
  auto notice = [&](auto&& fn) { stage.step([&] { fn(); }); };
  // Deactivation comes before quit(), because the loop stops as soon as it sees the quit request.
  auto closeApp = [&] {
    notice([&] { lifecycle.deactivate(); });  // saves a running game
    lifecycle.quit();
  };
  const double sw = stage.app().width, sh = stage.app().height;
  // Mouse positions come in window units, which can differ from renderer pixels on a high-DPI
  // display, so the mapping takes the window size. The clamp keeps a zero size out of it.
  auto fromWindow = [&](int x, int y) {
    return Fit::exact(stage.app().width, stage.app().height, std::max(windowW, 1), std::max(windowH, 1)).toStage(x, y);
  };

  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.button != SDL_BUTTON_LEFT || e.button.which == SDL_TOUCH_MOUSEID) return;
      if (e.type == SDL_MOUSEBUTTONDOWN) stage.pointerDown(fromWindow(e.button.x, e.button.y));
      else stage.pointerUp(fromWindow(e.button.x, e.button.y));
      return;
    case SDL_FINGERDOWN:
      // Once a finger is held, others are ignored until it lifts. The optional itself is tested,
      // so a finger id of 0 counts as held too.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_) return;
      finger_ = e.tfinger.fingerId;
      stage.pointerDown({e.tfinger.x * sw, e.tfinger.y * sh});  // touch coordinates are 0..1 of the window
      return;
    case SDL_FINGERUP:
      // An empty `finger_` equals no id, so the release of a finger whose press was ignored is
      // dropped as well.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_ != e.tfinger.fingerId) return;
      finger_.reset();
      stage.pointerUp({e.tfinger.x * sw, e.tfinger.y * sh});
      return;
    case SDL_KEYDOWN: {
      if (e.key.repeat) return;
      auto key = keyFor(e.key.keysym.sym);
      if (!key) return;
      bool prevented = false;
      notice([&] { prevented = lifecycle.key(*key); });
      if (*key == platform::Key::Back && !prevented) closeApp();  // Back's default action
      return;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: notice([&] { lifecycle.deactivate(); }); return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED: notice([&] { lifecycle.activate(); }); return;
        case SDL_WINDOWEVENT_CLOSE: closeApp(); return;
        default: return;
      }
    case SDL_QUIT: closeApp(); return;
    default: return;
  }
}

// SDL counts subsystem starts, so the destructor stops video only if this start succeeded.
Window::VideoSession::VideoSession() : ok(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
  if (!ok) spdlog::error("frontend: no window, video could not start: {}", SDL_GetError());
}

Window::VideoSession::~VideoSession() {
  if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
  auto w = std::make_unique<Window>(Token{});
  if (!w->video_.ok) return nullptr;
  // With no display SDL may fall back to a driver that shows nothing; a window there could never be
  // seen or closed. Those drivers serve only when asked for by name.
  std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    spdlog::error("frontend: no display to open a window on (video driver \"{}\"); set DISPLAY", driver);
    return nullptr;
  }
  w->window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!w->window_) {
    spdlog::error("frontend: the window could not be opened: {}", SDL_GetError());
    return nullptr;
  }
  // Textures drawn at another size than their own are filtered, not sampled at the nearest pixel.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
  if (!w->renderer_) {
    spdlog::warn("frontend: no accelerated renderer ({}), drawing in software", SDL_GetError());
    w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_SOFTWARE));
  }
  if (!w->renderer_) {
    spdlog::error("frontend: the window has no renderer: {}", SDL_GetError());
    return nullptr;
  }
  // A picture rasterised on the painter's thread wakes the loop, which draws it.
  w->painter_ = std::make_unique<Painter>(w->renderer_.get(), options.contentDir, options.fontPath, /*exactPictures=*/false, [] {
    SDL_Event e{};
    e.type = SDL_USEREVENT;
    SDL_PushEvent(&e);
  });
  return w;
}

Window::~Window() = default;

void Window::draw(const stage::Stage& stage, bool banner) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &outW, &outH);
  painter_->draw(stage, outW, outH);
  if (banner) painter_->drawBanner(stage, outW, outH);
  SDL_RenderPresent(renderer_.get());
  painter_->frameShown();
  ++frames_;
}

bool Window::prepare(const stage::Stage& stage, std::uint64_t deadline) {
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &outW, &outH);
  return painter_->prepare(stage, outW, outH, deadline);
}

int Window::run(stage::Stage& stage, platform::Lifecycle& lifecycle, platform::Ads& ads,
                std::function<void(std::int64_t nowMs)> poll, std::function<void()> firstFrameShown) {
  std::uint64_t last = SDL_GetTicks64();
  std::uint64_t allowance = kMaxStepMs;  // the longest step taken: longer while resting on purpose
  std::optional<std::uint64_t> drawnChanges;  // the stage's change count at the last frame drawn
  bool drawnBanner = false, exposed = true;
  SDL_Event e;
  bool woken = false;  // the rest ended with the event in `e`
  while (!lifecycle.quitRequested()) {
    // A quit takes no further events.
    while (!lifecycle.quitRequested() && (std::exchange(woken, false) || SDL_PollEvent(&e))) {
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window_.get(), &ww, &wh);
      router_.handle(e, ww, wh, stage, lifecycle);
      if (e.type == SDL_WINDOWEVENT) exposed = true;  // resized, shown, uncovered: draw again
    }
    if (lifecycle.quitRequested()) break;

    std::uint64_t now = SDL_GetTicks64();
    stage.advance(static_cast<stage::Ms>(std::min(now - last, allowance)));
    last = now;
    if (poll) poll(stage.now());

    // A frame only when something drawn can have changed.
    bool banner = ads.bannerShown();
    if (exposed || drawnChanges != stage.changes() || banner != drawnBanner || painter_->wantsFrame()) {
      draw(stage, banner);
      if (frames_ == 1) {
        spdlog::info("frontend: first frame drawn");
        if (firstFrameShown) firstFrameShown();
      }
      drawnChanges = stage.changes();
      drawnBanner = banner;
      exposed = false;
    }

    // Rest until the next event or the next thing due: a timer, or a frame tick while something
    // moves; at most kPollMs, so the platform is still polled.
    std::uint64_t rest = kPollMs;
    if (auto due = stage.nextDue()) rest = static_cast<std::uint64_t>(std::clamp<stage::Ms>(*due - stage.now(), 0, kPollMs));
    if (painter_->wantsFrame()) rest = std::min(rest, kFrameMs);
    // Part of the rest prepares what may show next, so that no frame renders it; input waits for
    // at most one piece of that work.
    SDL_PumpEvents();
    if (rest > kPrepareSlackMs && !SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT))
      prepare(stage, now + rest - kPrepareSlackMs);
    std::uint64_t spent = SDL_GetTicks64() - now;
    // (Waiting with no event to fill loses the events pushed after it, in this SDL.)
    if (rest > spent) woken = SDL_WaitEventTimeout(&e, static_cast<int>(rest - spent)) == 1;
    allowance = std::max(kMaxStepMs, rest + kMaxStepMs);
  }
  return 0;
}

}  // namespace frontend
