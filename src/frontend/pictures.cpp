#include "frontend/pictures.h"

#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <cstdlib>
#include <vector>

#include "frontend/files.h"

namespace frontend {
namespace {

constexpr std::size_t kBudgetBytes = 192u << 20;     // rasterised copies kept beyond the current frame

}  // namespace

bool isSvg(const std::string& file) {
  return file.size() >= 4 && SDL_strcasecmp(file.c_str() + file.size() - 4, ".svg") == 0;
}

Pictures::Pictures(SDL_Renderer* renderer, std::filesystem::path contentDir, bool exact)
    : renderer_(renderer), contentDir_(std::move(contentDir)), exact_(exact) {}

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
    } else {
      src.failed = true;
      spdlog::warn("frontend: image {} is not drawn: {}", path.string(), s ? SDL_GetError() : IMG_GetError());
    }
  }
  return sources_.emplace(file, std::move(src)).first->second;
}

// A copy of the SVG at w × h (0 × 0: at its own size, which it then learns).
SDL_Texture* Pictures::rasterise(const std::string& file, Source& src, int w, int h) {
  SDL_RWops* rw = SDL_RWFromConstMem(src.svg.data(), static_cast<int>(src.svg.size()));
  SurfacePtr s(rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr);
  if (rw) SDL_RWclose(rw);
  TexturePtr tex = s ? upload(s.get()) : nullptr;
  if (!tex) {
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
  copy = {std::move(tex), frame_, bytes};
  return copy.texture.get();
}

Pictures::Drawn Pictures::get(const std::string& file, int pixelW, int pixelH) {
  Source& src = source(file);
  if (src.failed) return {};
  if (src.bitmap) return {src.bitmap.get(), src.w, src.h, true};
  if (pixelW <= 0 || pixelH <= 0) {
    if (src.w <= 0 && !rasterise(file, src, 0, 0)) return {};
    pixelW = src.w;
    pixelH = src.h;
  }
  auto it = copies_.find({file, pixelW, pixelH});
  if (it != copies_.end()) {
    it->second.lastUsed = frame_;
    return {it->second.texture.get(), src.w, src.h, true};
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
      if (w.last != 0 && w.last + 1 == frame_) w.last = frame_;
      else w = {frame_, frame_};
      return {nearest->texture.get(), src.w, src.h, false};
    }
  }
  SDL_Texture* tex = rasterise(file, src, pixelW, pixelH);
  return {tex, src.w, src.h, tex != nullptr};
}

bool Pictures::makeWanted() {
  for (auto it = wanted_.begin(); it != wanted_.end(); ++it) {
    if (it->second.last == it->second.first) continue;  // asked for in one frame only: still changing
    auto [file, w, h] = it->first;
    wanted_.erase(it);
    Source& src = source(file);
    return !src.failed && !copies_.count({file, w, h}) && rasterise(file, src, w, h);
  }
  return false;
}

bool Pictures::prefetch(const std::string& file, int pixelW, int pixelH) {
  if (!isSvg(file) || pixelW <= 0 || pixelH <= 0 || copies_.count({file, pixelW, pixelH})) return false;
  if (bytes_ + static_cast<std::size_t>(pixelW) * pixelH * 4 > kBudgetBytes) return false;
  Source& src = source(file);
  if (src.failed) return false;
  return rasterise(file, src, pixelW, pixelH) != nullptr;
}

void Pictures::endFrame() {
  std::erase_if(wanted_, [&](const auto& kv) { return kv.second.last != frame_; });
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
