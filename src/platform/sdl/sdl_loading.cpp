// Asynchronous loading: loader threads, one a core, read and decode the
// files (pictures into the drawing format, effects into samples, music only
// opened); the game thread turns finished pictures into textures whenever it
// next asks how loading stands (textures belong to the game thread), so each
// picture is uploaded as soon as it is decoded and its pixels freed at once.
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>

#include "platform/sdl/sdl_platform.h"

namespace petrica {
namespace {
constexpr unsigned kMaxLoaders = 4;  // threads
// How long a present during loading may wait for a load to finish: the
// loading screen then shows each step of progress once, and leaves the cores
// to the loader threads instead of drawing the same picture again and again.
constexpr auto kProgressWait = std::chrono::milliseconds(16);
}  // namespace

void SdlPlatform::set_async_loading(bool on) {
  async_ = on;
  if (on && !bulk_loading_ && !headless_) {
    // Every picture is decoded into fresh buffers and converted once more;
    // mapping each of them anew costs a page fault every 4 KB. (A run
    // without a window shows no loading screen and keeps its lower peak.)
    bulk_loading_ = true;
    mallopt(M_MMAP_THRESHOLD, kLoadingMmapThreshold);
  }
  if (!on) end_bulk_loading_when_done();
}

void SdlPlatform::end_bulk_loading_when_done() {
  if (!bulk_loading_ || async_ || !jobs_.empty()) return;
  // Everything is loaded: what the decoding kept goes back to the system.
  bulk_loading_ = false;
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  malloc_trim(0);
}

SDL_Surface* SdlPlatform::decode_image(const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (!surface || surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(surface);
  return argb;
}

void SdlPlatform::decode(LoadJob& job) {
  switch (job.kind) {
    case LoadKind::image:
      job.surface = decode_image(job.path);
      break;
    case LoadKind::sound:
      job.chunk = Mix_LoadWAV(job.path.c_str());
      break;
    case LoadKind::music:
      job.music = Mix_LoadMUS(job.path.c_str());
      break;
  }
}

void SdlPlatform::load_now_or_later(LoadKind kind, int handle, const std::string& path) {
  auto job = std::make_unique<LoadJob>();
  job->kind = kind;
  job->handle = handle;
  job->path = path;
  if (!async_) {
    decode(*job);
    if (kind == LoadKind::image) {
      finish_image(handle, job->surface);
    } else {
      finish_sound(handle, job->chunk, job->music);
    }
    return;
  }
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(job.get());
  }
  jobs_.push_back(std::move(job));
  wake_.notify_one();
  if (loaders_.empty()) {
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxLoaders);
    for (unsigned i = 0; i < n; ++i) loaders_.emplace_back([this] { loader_main(); });
  }
}

void SdlPlatform::loader_main() {
  for (;;) {
    LoadJob* job = nullptr;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_loader_ || !queue_.empty(); });
      if (stop_loader_) break;
      job = queue_.front();
      queue_.pop_front();
    }
    // The game thread reads nothing of a job before it is marked done.
    decode(*job);
    {
      std::lock_guard lock(mutex_);
      job->done = true;
      finished_ += 1;
    }
    progress_.notify_all();
  }
  // SDL keeps a thread's error text in storage of its own, which it frees by
  // itself only for threads it started.
  SDL_TLSCleanup();
}

void SdlPlatform::collect_finished_loads() {
  if (jobs_.empty()) return;
  std::vector<std::unique_ptr<LoadJob>> finished;
  {
    std::lock_guard lock(mutex_);
    for (auto& job : jobs_) {
      if (job->done) finished.push_back(std::move(job));
    }
    std::erase_if(jobs_, [](const std::unique_ptr<LoadJob>& j) { return !j; });
    finished_ = 0;
  }
  for (auto& job : finished) {
    if (job->kind == LoadKind::image) {
      finish_image(job->handle, job->surface);
    } else {
      finish_sound(job->handle, job->chunk, job->music);
    }
  }
  end_bulk_loading_when_done();
}

void SdlPlatform::stop_loaders() {
  {
    std::lock_guard lock(mutex_);
    stop_loader_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : loaders_) t.join();
  loaders_.clear();
  for (auto& job : jobs_) {
    if (job->surface) SDL_FreeSurface(job->surface);
    if (job->chunk) Mix_FreeChunk(job->chunk);
    if (job->music) Mix_FreeMusic(job->music);
  }
  jobs_.clear();
  queue_.clear();
}

int SdlPlatform::pending_loads() {
  collect_finished_loads();
  return static_cast<int>(jobs_.size());
}

void SdlPlatform::wait_for_load_progress() {
  if (jobs_.empty()) return;
  std::unique_lock lock(mutex_);
  progress_.wait_for(lock, kProgressWait, [this] { return finished_ > 0 || stop_loader_; });
}

}  // namespace petrica
