#include "frontend/screenshot.h"

#include <png.h>
#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace frontend {
namespace {

constexpr std::size_t kSpareShots = 4;  // copies kept for the next shots once written

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

Shooter::Shooter(std::filesystem::path contentDir, std::string fontPath)
    : contentDir_(std::move(contentDir)), fontPath_(std::move(fontPath)) {}

Shooter::~Shooter() { finish(); }

SDL_Surface* Shooter::draw(const stage::Stage& stage, bool banner) {
  int w = stage.app().width, h = stage.app().height;
  if (!surface_ || surface_->w != w || surface_->h != h) {
    painter_.reset();
    renderer_.reset();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_) {
      spdlog::error("frontend: no {}x{} surface for off-screen drawing: {}", w, h, SDL_GetError());
      return nullptr;
    }
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) {
      spdlog::error("frontend: no software renderer for off-screen drawing: {}", SDL_GetError());
      surface_.reset();
      return nullptr;
    }
    painter_ = std::make_unique<Painter>(renderer_.get(), contentDir_, fontPath_);
  }
  painter_->drawWaitingForPictures(stage, w, h);
  if (banner) painter_->drawBanner(stage, w, h);
  SDL_RenderPresent(renderer_.get());
  return surface_.get();
}

bool Shooter::save(const stage::Stage& stage, const std::string& pngPath, bool banner) {
  SDL_Surface* shot = draw(stage, banner);
  return shot && writePng(shot, pngPath);
}

bool Shooter::saveLater(const stage::Stage& stage, const std::string& pngPath, bool banner) {
  SDL_Surface* shot = draw(stage, banner);
  if (!shot) return false;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(pngPath.c_str(), "wb"), &std::fclose);
  if (!file) {
    spdlog::error("frontend: screenshot {} could not be written: the file could not be made", pngPath);
    return false;
  }
  SurfacePtr copy = spareCopy(shot);
  // While the script goes on to its next shot, the pictures that may show then are rasterised.
  painter_->preparePicturesAhead(stage, shot->w, shot->h);
  if (!copy) return writePng(shot, file.get(), pngPath);
  if (!writer_.joinable()) writer_ = std::jthread([this](std::stop_token stop) { writeAll(stop); });
  {
    std::lock_guard lock(mutex_);
    writes_.push_back({std::move(copy), std::move(file), pngPath});
  }
  changed_.notify_all();
  return true;
}

// A copy of the shot for the writer, in a surface a finished write gave back when there is one (a
// fresh one costs its pages again).
SurfacePtr Shooter::spareCopy(SDL_Surface* shot) {
  SurfacePtr copy;
  {
    std::lock_guard lock(mutex_);
    if (!spare_.empty()) {
      copy = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  if (!copy || copy->w != shot->w || copy->h != shot->h || copy->pitch != shot->pitch)
    return SurfacePtr(SDL_DuplicateSurface(shot));
  std::memcpy(copy->pixels, shot->pixels, static_cast<std::size_t>(shot->pitch) * shot->h);
  return copy;
}

void Shooter::writeAll(std::stop_token stop) {
  for (;;) {
    Write w{nullptr, {nullptr, &std::fclose}, {}};
    {
      std::unique_lock lock(mutex_);
      // Asked to stop, it still writes what was handed to it.
      if (!changed_.wait(lock, stop, [&] { return !writes_.empty(); }) && writes_.empty()) return;
      w = std::move(writes_.front());
      writes_.pop_front();
      writing_ = true;
    }
    bool ok = writePng(w.shot.get(), w.file.get(), w.path) && std::fclose(w.file.release()) == 0;
    {
      std::lock_guard lock(mutex_);
      writing_ = false;
      if (!ok && !failed_) failed_ = w.path;
      if (spare_.size() < kSpareShots) spare_.push_back(std::move(w.shot));
    }
    changed_.notify_all();
  }
}

std::optional<std::string> Shooter::finish() {
  // No picture is made ahead for a later shot any more; the threads doing so end while the writes do.
  if (painter_) painter_->stopPreparingAhead();
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return writes_.empty() && !writing_; });
  return failed_;
}

bool writePng(SDL_Surface* surface, const std::string& pngPath) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(pngPath.c_str(), "wb"));
  if (!file) {
    spdlog::error("frontend: screenshot {} could not be written: the file could not be made", pngPath);
    return false;
  }
  return writePng(surface, file.get(), pngPath) && std::fclose(file.release()) == 0;
}

bool writePng(SDL_Surface* surface, std::FILE* file, const std::string& pngPath) {
  auto fail = [&](const char* why) {
    spdlog::error("frontend: screenshot {} could not be written: {}", pngPath, why);
    return false;
  };
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) return fail("not an ARGB8888 surface");
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return fail("libpng could not start");
  }
  std::vector<png_bytep> rows(static_cast<std::size_t>(surface->h));
  for (int y = 0; y < surface->h; ++y) rows[y] = static_cast<png_bytep>(surface->pixels) + y * surface->pitch;
  volatile bool ok = false;  // read after a longjmp from libpng
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_init_io(png, file);
    // Flat drawings compress well enough at the fastest level, and filters cost more than they save.
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface->w), static_cast<png_uint_32>(surface->h), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    // ARGB8888 lies in memory as B, G, R, A (little-endian): swapped to RGB, the fourth byte dropped.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    SDL_LockSurface(surface);
    png_write_image(png, rows.data());
    SDL_UnlockSurface(surface);
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  if (!ok) return fail("libpng failed");
  if (std::fflush(file) != 0 || std::ferror(file)) return fail("the disk refused it");
  return true;
}

SurfacePtr renderOffscreen(const stage::Stage& stage, const ShotOptions& options) {
  Shooter shooter(options.contentDir, options.fontPath);
  SDL_Surface* shot = shooter.draw(stage, options.banner);
  return SurfacePtr(shot ? SDL_DuplicateSurface(shot) : nullptr);
}

bool saveScreenshot(const stage::Stage& stage, const std::string& pngPath, const ShotOptions& options) {
  return Shooter(options.contentDir, options.fontPath).save(stage, pngPath, options.banner);
}

}  // namespace frontend
