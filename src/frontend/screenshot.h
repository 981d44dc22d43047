#pragma once
// Off-screen drawing with the software renderer: needs no window and no display.
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "frontend/painter.h"
#include "frontend/sdl_ptr.h"
#include "stage/stage.h"

namespace frontend {

struct ShotOptions {
  std::filesystem::path contentDir;  // where image looks are found
  bool banner = false;               // draw the placeholder ad banner over the stage
  std::string fontPath = kDefaultFontPath;
};

// Draws stages off-screen at their own size, keeping one surface, renderer and painter (with its
// fonts and pictures) from shot to shot.
class Shooter {
 public:
  explicit Shooter(std::filesystem::path contentDir, std::string fontPath = kDefaultFontPath);
  ~Shooter();
  Shooter(const Shooter&) = delete;
  Shooter& operator=(const Shooter&) = delete;

  // The stage drawn (with the banner when asked); null (logged) when no surface could be made. The
  // surface stays the shooter's and holds this shot until the next.
  SDL_Surface* draw(const stage::Stage& stage, bool banner);
  // Writes the stage as a PNG; false (logged) when it could not.
  bool save(const stage::Stage& stage, const std::string& pngPath, bool banner);
  // The same, but the PNG is compressed and written on a thread of its own while the caller goes
  // on: false (logged) only when the file cannot be made; finish() tells whether every write held.
  bool saveLater(const stage::Stage& stage, const std::string& pngPath, bool banner);
  // Waits for the writes under way; the first that failed (its path), or nullopt. Later shots find
  // no picture made ahead of them.
  std::optional<std::string> finish();

 private:
  struct Write {
    SurfacePtr shot;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
    std::string path;
  };
  SurfacePtr spareCopy(SDL_Surface* shot);
  void writeAll(std::stop_token stop);

  std::filesystem::path contentDir_;
  std::string fontPath_;
  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<Painter> painter_;

  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<Write> writes_;
  std::vector<SurfacePtr> spare_;       // written shots' surfaces, to copy the next shots into
  bool writing_ = false;                // the thread holds a write it has not finished
  std::optional<std::string> failed_;  // the first write that failed
  std::jthread writer_;                // last: stopped and joined first
};

// An opaque ARGB8888 surface as an RGB PNG, compressed fast and unfiltered; false (logged) when it
// could not be written. The second form writes to an open file, `pngPath` naming it in messages.
bool writePng(SDL_Surface* surface, const std::string& pngPath);
bool writePng(SDL_Surface* surface, std::FILE* file, const std::string& pngPath);

// One-off shots through a Shooter of their own.
SurfacePtr renderOffscreen(const stage::Stage& stage, const ShotOptions& options = {});
bool saveScreenshot(const stage::Stage& stage, const std::string& pngPath, const ShotOptions& options = {});

}  // namespace frontend
