#include "frontend/pictures.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "frontend/files.h"

namespace frontend {
namespace {

constexpr std::size_t kBudgetBytes = 192u << 20;     // rasterised copies kept beyond the current frame
constexpr std::uint64_t kWantedFrames = 240;         // frames a size drawn scaled is remembered
constexpr unsigned kWorkers = 3;                     // background rasterising threads of a window

unsigned cores() { return std::max(1u, std::thread::hardware_concurrency()); }

// The smallest inset from the edges inside which every pixel is opaque, when the picture is opaque
// but for a rim (rounded corners, soft edges) of at most a quarter of its shorter side; -1 otherwise.
int solidInsetOf(SDL_Surface* s) {
  if (!s->format->Amask) return 0;
  const Uint32 amask = s->format->Amask;
  SDL_LockSurface(s);
  auto opaque = [&](int x, int y) {
    return (reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] & amask) == amask;
  };
  auto opaqueIn = [&](int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (!opaque(x, y)) return false;
    return true;
  };
  int inset = -1;
  for (int k = 0; k <= std::min(s->w, s->h) / 4; ++k) {
    int x1 = s->w - k, y1 = s->h - k;
    bool ring = opaqueIn(k, k, x1, k + 1) && opaqueIn(k, y1 - 1, x1, y1) && opaqueIn(k, k, k + 1, y1) &&
                opaqueIn(x1 - 1, k, x1, y1);
    if (!ring) continue;
    if (opaqueIn(k, k, x1, y1)) inset = k;  // else a hole inside: no solid part
    break;
  }
  SDL_UnlockSurface(s);
  return inset;
}
}  // namespace

bool isSvg(const std::string& file) {
  return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

Pictures::Pictures(SDL_Renderer* renderer, std::filesystem::path contentDir, bool exact, std::function<void()> ready)
    : renderer_(renderer), contentDir_(std::move(contentDir)), exact_(exact), ready_(std::move(ready)) {}

TexturePtr Pictures::upload(SDL_Surface* surface) {
  TexturePtr tex(SDL_CreateTextureFromSurface(renderer_, surface));
  if (tex) {
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex.get(), SDL_ScaleModeLinear);
  }
  return tex;
}

Pictures::Source& Pictures::source(const std::string& file) {
  auto it = sources_.find(file);
  if (it != sources_.end()) return it->second;
  Source src;
  std::filesystem::path path = contentDir_ / file;
  if (isSvg(file)) {
    src.svg = readFile(path);
    src.failed = src.svg.empty();
    if (src.failed) spdlog::warn("frontend: picture {} is not drawn: it could not be read", path.string());
  } else {
    SurfacePtr s(IMG_Load(path.c_str()));
    if (s) src.bitmap = upload(s.get());
    if (src.bitmap) {
      src.w = s->w;
      src.h = s->h;
      int inset = solidInsetOf(s.get());
      src.solidShare = inset < 0 ? -1 : static_cast<double>(inset) / std::max(1, std::min(s->w, s->h));
    } else {
      src.failed = true;
      spdlog::warn("frontend: image {} is not drawn: {}", path.string(), s ? SDL_GetError() : IMG_GetError());
    }
  }
  return sources_.emplace(file, std::move(src)).first->second;
}

// The source of an SVG whose text a background thread read: made from that text when there is none
// yet (an empty text: read here, which reports the problem).
Pictures::Source& Pictures::adopt(const std::string& file, std::string svg) {
  auto it = sources_.find(file);
  if (it != sources_.end() || svg.empty()) return it != sources_.end() ? it->second : source(file);
  Source src;
  src.svg = std::move(svg);
  return sources_.emplace(file, std::move(src)).first->second;
}

namespace {

// The SVG rasterised at exactly w × h (0 × 0: at its own size); touches nothing shared, so it may run
// on any thread.
SurfacePtr rasterSurface(const std::string& svg, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SurfacePtr s(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
  if (rw) SDL_RWclose(rw);
  if (s && w > 0 && h > 0 && (s->w != w || s->h != h)) {
    // The loader keeps the picture's proportions, which may differ from the box's by a pixel: the
    // copy is stretched to the box once here, so that it is drawn pixel for pixel.
    SurfacePtr boxed(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format));
    if (boxed && SDL_SoftStretchLinear(s.get(), nullptr, boxed.get(), nullptr) != 0) boxed.reset();
    s = std::move(boxed);
  }
  return s;
}

}  // namespace

// The raster with its solid inset, both found on the thread that rasterises.
Pictures::Raster Pictures::rasterOf(const std::string& svg, int w, int h) {
  Raster r{rasterSurface(svg, w, h)};
  if (r.surface) r.solidInset = solidInsetOf(r.surface.get());
  return r;
}

Pictures::~Pictures() = default;

Pictures::Copy* Pictures::rasterise(const std::string& file, Source& src, int w, int h) {
  return keep(file, src, w, h, rasterOf(src.svg, w, h));
}

// A rasterised copy kept (0 × 0: the picture's own size, which it then learns); it becomes a texture
// when first drawn, so pictures made ahead and never shown cost no texture.
Pictures::Copy* Pictures::keep(const std::string& file, Source& src, int w, int h, Raster raster) {
  SurfacePtr& s = raster.surface;
  if (!s) {
    spdlog::warn("frontend: picture {} is not drawn: {}", (contentDir_ / file).string(), IMG_GetError());
    src.failed = true;
    return nullptr;
  }
  if (w <= 0 || h <= 0) {
    src.w = s->w;
    src.h = s->h;
    w = s->w;
    h = s->h;
  }
  std::size_t bytes = static_cast<std::size_t>(s->w) * s->h * 4;
  bytes_ += bytes;
  Copy& copy = copies_[{file, w, h}];
  bytes_ -= copy.bytes;
  const int inset = raster.solidInset;
  copy = {nullptr, std::move(s), frame_, bytes, inset};
  src.solidShare = inset < 0 ? -1 : static_cast<double>(inset) / std::max(1, std::min(w, h));
  return &copy;
}

SDL_Texture* Pictures::textureOf(Copy& copy) {
  if (!copy.texture && copy.raster) {
    copy.texture = upload(copy.raster.get());
    if (copy.texture) copy.raster.reset();
  }
  return copy.texture.get();
}

void Pictures::rasteriseLater(const CopyKey& key, const std::string* svg) {
  if (!pending_.insert(key).second) return;
  pendingBytes_ += static_cast<std::size_t>(std::get<1>(key)) * std::get<2>(key) * 4;
  asked_.push_back({key, svg});
}

void Pictures::release() {
  if (asked_.empty()) return;
  if (workers_.empty())
    for (unsigned i = 0, n = exact_ ? cores() : std::min(kWorkers, cores()); i < n; ++i)
      workers_.emplace_back([this](std::stop_token stop) { work(stop); });
  {
    std::lock_guard lock(mutex_);
    jobs_.insert(jobs_.end(), std::make_move_iterator(asked_.begin()), std::make_move_iterator(asked_.end()));
  }
  asked_.clear();
  wake_.notify_all();
}

void Pictures::prefetchLater(const std::string& file, int pixelW, int pixelH) {
  if (!isSvg(file) || pixelW <= 0 || pixelH <= 0 || copies_.count(std::tie(file, pixelW, pixelH))) return;
  if (bytes_ + pendingBytes_ + static_cast<std::size_t>(pixelW) * pixelH * 4 > kBudgetBytes) return;
  // A file not read yet is read by the thread that rasterises it.
  auto it = sources_.find(file);
  if (it == sources_.end()) rasteriseLater({file, pixelW, pixelH}, nullptr);
  else if (!it->second.failed) rasteriseLater({file, pixelW, pixelH}, &it->second.svg);
  release();
}

void Pictures::work(std::stop_token stop) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      // Stopped, what was not begun is dropped.
      if (!wake_.wait(lock, stop, [&] { return !jobs_.empty(); }) || stop.stop_requested()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    std::string read;
    if (!job.svg) read = readFile(contentDir_ / std::get<0>(job.key));  // the folder never changes
    Raster r = rasterOf(job.svg ? *job.svg : read, std::get<1>(job.key), std::get<2>(job.key));
    {
      std::lock_guard lock(mutex_);
      done_.push_back({std::move(job.key), std::move(r), std::move(read)});
    }
    done_cv_.notify_all();
    if (ready_) ready_();
  }
}

void Pictures::stopBackground() {
  for (auto& w : workers_) w.request_stop();
}

bool Pictures::makeNoted() {
  release();
  noting_ = false;
  if (noted_.empty()) return false;
  // Those the background threads have begun are waited for; the others, queued or not, made here.
  std::vector<CopyKey> keys, inHand;
  {
    std::lock_guard lock(mutex_);
    for (const auto& key : noted_) {
      auto queued = std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& j) { return j.key == key; });
      if (queued != jobs_.end()) {
        jobs_.erase(queued);
        pending_.erase(key);
        pendingBytes_ -= static_cast<std::size_t>(std::get<1>(key)) * std::get<2>(key) * 4;
      }
      (pending_.count(key) ? inHand : keys).push_back(key);
    }
  }
  noted_.clear();
  std::vector<Raster> made(keys.size());
  std::vector<const std::string*> svgs;
  for (const auto& key : keys) svgs.push_back(&source(std::get<0>(key)).svg);
  // Each thread takes the next picture not yet taken; the largest go first so the last to finish
  // is a small one.
  std::vector<std::size_t> order(keys.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::get<1>(keys[a]) * std::get<2>(keys[a]) > std::get<1>(keys[b]) * std::get<2>(keys[b]);
  });
  std::atomic<std::size_t> next = 0;
  auto take = [&] {
    for (std::size_t i; (i = next++) < order.size();) {
      std::size_t k = order[i];
      made[k] = rasterOf(*svgs[k], std::get<1>(keys[k]), std::get<2>(keys[k]));
    }
  };
  {
    std::vector<std::jthread> helpers;
    std::size_t threads = std::min<std::size_t>(keys.size(), cores());
    for (std::size_t t = 1; t < threads; ++t) helpers.emplace_back(take);
    take();
  }
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const auto& [file, w, h] = keys[k];
    keep(file, source(file), w, h, std::move(made[k]));
  }
  auto waiting = [&] {
    return std::any_of(inHand.begin(), inHand.end(), [&](const CopyKey& k) { return pending_.count(k) > 0; });
  };
  while (waiting()) {
    {
      std::unique_lock lock(mutex_);
      done_cv_.wait(lock, [&] { return !done_.empty(); });
    }
    collect();
  }
  return true;
}

bool Pictures::copiesWaiting() {
  std::lock_guard lock(mutex_);
  return !done_.empty();
}

void Pictures::collect() {
  std::vector<Done> done;
  {
    std::lock_guard lock(mutex_);
    done.swap(done_);
  }
  for (Done& d : done) {
    pending_.erase(d.key);
    pendingBytes_ -= static_cast<std::size_t>(std::get<1>(d.key)) * std::get<2>(d.key) * 4;
    const auto& [file, w, h] = d.key;
    Source& src = adopt(file, std::move(d.svg));
    if (!src.failed && keep(file, src, w, h, std::move(d.raster))) ++copiesMade_;
  }
}

int Pictures::knownSolidInset(const std::string& file, int w, int h) const {
  auto it = sources_.find(file);
  if (it == sources_.end() || it->second.failed || it->second.solidShare < 0) return -1;
  if (it->second.solidShare == 0) return 0;  // opaque to its edges at any size
  return static_cast<int>(std::ceil(it->second.solidShare * std::min(w, h))) + 1;
}

Pictures::Drawn Pictures::get(const std::string& file, int pixelW, int pixelH) {
  if (!pending_.empty()) collect();
  Source& src = source(file);
  if (src.failed) return {};
  if (src.bitmap) return {src.bitmap.get(), src.w, src.h, true, false, src.solidShare == 0 ? 0 : -1};
  if (pixelW <= 0 || pixelH <= 0) {
    if (src.w <= 0 && !rasterise(file, src, 0, 0)) return {};
    pixelW = src.w;
    pixelH = src.h;
  }
  auto it = copies_.find(std::tie(file, pixelW, pixelH));
  if (it != copies_.end()) {
    it->second.lastUsed = frame_;
    return {textureOf(it->second), src.w, src.h, true, false, it->second.solidInset};
  }
  if (!exact_) {
    // Drawn from the copy nearest in size until a copy of this size is made in idle time.
    Copy* nearest = nullptr;
    int best = 0;
    for (auto c = copies_.lower_bound({file, 0, 0}); c != copies_.end() && std::get<0>(c->first) == file; ++c) {
      int d = std::abs(std::get<1>(c->first) - pixelW);
      if (!nearest || d < best) nearest = &c->second, best = d;
    }
    if (nearest) {
      nearest->lastUsed = frame_;
      Wanted& w = wanted_[{file, pixelW, pixelH}];
      if (w.lastFrame != frame_) ++w.frames, w.lastFrame = frame_;
      return {textureOf(*nearest), src.w, src.h, false, w.frames == 1, nearest->solidInset};
    }
  }
  if (!exact_) {
    rasteriseLater({file, pixelW, pixelH}, &src.svg);
    return {nullptr, src.w, src.h, false, false};
  }
  if (noting_) {
    noted_.insert({file, pixelW, pixelH});
    return {nullptr, src.w, src.h, false, false};
  }
  Copy* copy = rasterise(file, src, pixelW, pixelH);
  if (!copy) return {};
  return {textureOf(*copy), src.w, src.h, true, false, copy->solidInset};
}

bool Pictures::makeWanted() {
  if (!pending_.empty()) collect();
  for (auto it = wanted_.begin(); it != wanted_.end(); ++it) {
    if (it->second.frames < 2) continue;  // asked for in one frame only: maybe a size passing by
    auto [file, w, h] = it->first;
    wanted_.erase(it);
    Source& src = source(file);
    if (src.failed || copies_.count({file, w, h}) || !rasterise(file, src, w, h)) return false;
    ++copiesMade_;
    return true;
  }
  return false;
}

bool Pictures::prefetch(const std::string& file, int pixelW, int pixelH) {
  if (!isSvg(file) || pixelW <= 0 || pixelH <= 0 || copies_.count(std::tie(file, pixelW, pixelH))) return false;
  if (bytes_ + static_cast<std::size_t>(pixelW) * pixelH * 4 > kBudgetBytes) return false;
  Source& src = source(file);
  if (src.failed) return false;
  return rasterise(file, src, pixelW, pixelH) != nullptr;
}

void Pictures::endFrame() {
  // A size not asked for again within a few seconds' frames was passing by (an animation).
  std::erase_if(wanted_, [&](const auto& kv) { return kv.second.lastFrame + kWantedFrames < frame_; });
  while (bytes_ > kBudgetBytes) {
    auto oldest = copies_.end();
    for (auto it = copies_.begin(); it != copies_.end(); ++it)
      if (it->second.lastUsed < frame_ && (oldest == copies_.end() || it->second.lastUsed < oldest->second.lastUsed))
        oldest = it;
    if (oldest == copies_.end()) break;
    bytes_ -= oldest->second.bytes;
    copies_.erase(oldest);
  }
  ++frame_;
}

}  // namespace frontend
