#pragma once
// Picture files as textures: PNG as it is; SVG rasterised at the pixel size it is drawn at, when first
// drawn there, and kept while used (within a memory budget) so a resize brings a sharp copy.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "frontend/sdl_ptr.h"

namespace frontend {

bool isSvg(const std::string& file);

class Pictures {
 public:
  // `renderer` must outlive this. Files are looked up under `contentDir`. With `exact`, every SVG is
  // drawn from a copy of its drawn size. Otherwise no frame waits for a rasterisation: a picture
  // that has a copy of another size is drawn from that one, scaled, and a copy of the new size is
  // made in idle time once frames have asked for that size twice; one with no copy yet is
  // rasterised on a thread of its own (which calls `ready` when done) and drawn when it is there.
  Pictures(SDL_Renderer* renderer, std::filesystem::path contentDir, bool exact, std::function<void()> ready = {});
  ~Pictures();
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  struct Drawn {
    SDL_Texture* texture = nullptr;  // null: the file could not be drawn (logged once)
    int w = 0, h = 0;                // the file's own size in pixels (SVG: its width and height)
    bool exact = true;               // false: scaled from a copy of another size, or not ready yet
    bool askAgain = false;           // a size not asked for before: another frame should ask again
    int solidInset = -1;             // every pixel this far in from the copy's edges is opaque; -1: not so
  };
  // The picture for drawing at pixelW × pixelH (SVG); with no size (<= 0) at its own size.
  Drawn get(const std::string& file, int pixelW, int pixelH);
  // How far in from the edges of a w × h drawing of the picture every pixel is known to be opaque
  // (from a copy made of it, with a pixel to spare); -1 when that is not known.
  int knownSolidInset(const std::string& file, int w, int h) const;
  // Ends a frame: copies unused the longest go once the budget is exceeded.
  void endFrame();

  // Copies made so far of sizes frames asked for, and whether rasterised ones wait to be kept: a
  // frame drawn before them can now be drawn better.
  std::uint64_t copiesMade() const { return copiesMade_; }
  bool copiesWaiting();

  // While noting, a picture with no copy of the size asked for is only noted, not rasterised (and
  // not drawn); makeNoted() ends noting and rasterises every noted picture at once, on as many
  // threads as the machine has, so a frame showing new pictures waits for the longest of them
  // rather than the sum. False when nothing was noted.
  void startNoting() { noting_ = true; }
  bool makeNoted();
  // Rasterises `file` at pixelW × pixelH on the background threads, ahead of a frame that may show
  // it (when it has no such copy and the budget allows); a frame that comes to it waits for it. A
  // window has three such threads; with `exact` (off-screen shots, which wait) there is one a core.
  void prefetchLater(const std::string& file, int pixelW, int pixelH);

  // Hands the pictures frames asked for since the last call (see get) to the background threads. A
  // window calls it once the frame that asked is shown, so that rasterising does not slow that
  // frame; the next frame and the next prefetch call it anyway.
  void release();

  // Stops the background threads once the pictures in their hands are made; what waits in the queue
  // is left to the frames that show it (they rasterise it themselves).
  void stopBackground();

  // Work for idle time. Makes one copy of a size frames drew scaled twice; true if it did.
  bool makeWanted();
  // Makes a copy of `file` at pixelW × pixelH ahead of its first drawing, when it has none and the
  // budget allows; true if it rasterised.
  bool prefetch(const std::string& file, int pixelW, int pixelH);

 private:
  struct Source {
    std::string svg;      // an SVG's text, read once
    TexturePtr bitmap;    // a PNG's texture
    int w = 0, h = 0;     // own size
    bool failed = false;
    double solidShare = -1;  // the last copy's solid inset as a share of its shorter side; -1: none
  };
  struct Wanted {
    int frames = 0;              // how many frames drew this size scaled
    std::uint64_t lastFrame = 0;  // the last of them
  };
  struct Copy {
    TexturePtr texture;  // made from `raster` when first drawn
    SurfacePtr raster;
    std::uint64_t lastUsed = 0;
    std::size_t bytes = 0;
    int solidInset = -1;
  };
  using CopyKey = std::tuple<std::string, int, int>;
  struct Job {
    CopyKey key;
    const std::string* svg;  // the Source's text, which lives as long as this; null: not read yet
  };
  struct Raster {
    SurfacePtr surface;
    int solidInset = -1;
  };
  struct Done {
    CopyKey key;
    Raster raster;
    std::string svg;  // the text, when the thread read it
  };

  Source& source(const std::string& file);
  Source& adopt(const std::string& file, std::string svg);
  Copy* rasterise(const std::string& file, Source& src, int w, int h);
  static Raster rasterOf(const std::string& svg, int w, int h);
  Copy* keep(const std::string& file, Source& src, int w, int h, Raster raster);
  SDL_Texture* textureOf(Copy& copy);
  TexturePtr upload(SDL_Surface* surface);
  void rasteriseLater(const CopyKey& key, const std::string* svg);  // held until release()
  void collect();  // keeps what the thread has rasterised
  void work(std::stop_token stop);

  SDL_Renderer* renderer_;
  std::filesystem::path contentDir_;
  bool exact_;
  std::map<std::string, Source> sources_;
  std::map<CopyKey, Copy, std::less<>> copies_;  // found by (file, w, h) without copying the name
  std::map<CopyKey, Wanted> wanted_;  // sizes drawn scaled from another copy, to be made when idle
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  std::uint64_t copiesMade_ = 0;
  bool noting_ = false;
  std::set<CopyKey> noted_;
  std::function<void()> ready_;

  // The rasterising thread (started when first needed) and what passes to and from it.
  std::mutex mutex_;
  std::condition_variable_any wake_, done_cv_;
  std::deque<Job> jobs_;
  std::vector<Done> done_;
  std::vector<Job> asked_;     // not yet released to the threads (main thread only)
  std::set<CopyKey> pending_;  // asked for and not yet kept (main thread only)
  std::size_t pendingBytes_ = 0;
  std::vector<std::jthread> workers_;  // last: stopped and joined first
};

}  // namespace frontend
