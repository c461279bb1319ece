// Asynchronous loading: a loader thread reads and decodes the files; the game
// thread turns finished pictures into textures when it next asks how loading
// stands (textures belong to the game thread).
#include <SDL_image.h>

#include "platform/sdl/sdl_platform.h"

namespace petrica {

void SdlPlatform::set_async_loading(bool on) { async_ = on; }

void SdlPlatform::queue_load(bool is_image, int handle, const std::string& path) {
  auto job = std::make_unique<LoadJob>();
  job->is_image = is_image;
  job->handle = handle;
  job->path = path;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(job.get());
  }
  jobs_.push_back(std::move(job));
  wake_.notify_one();
  if (!loader_.joinable()) loader_ = std::thread([this] { loader_main(); });
}

void SdlPlatform::loader_main() {
  for (;;) {
    LoadJob* job = nullptr;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_loader_ || !queue_.empty(); });
      if (stop_loader_) return;
      job = queue_.front();
      queue_.pop_front();
    }
    SDL_Surface* surface = nullptr;
    Mix_Chunk* chunk = nullptr;
    if (job->is_image) {
      surface = IMG_Load(job->path.c_str());
    } else {
      chunk = Mix_LoadWAV(job->path.c_str());
    }
    std::lock_guard lock(mutex_);
    job->surface = surface;
    job->chunk = chunk;
    job->done = true;
  }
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
  }
  for (auto& job : finished) {
    if (job->is_image) {
      finish_image(job->handle, job->surface);
    } else {
      finish_sound(job->handle, job->chunk);
    }
  }
}

int SdlPlatform::pending_loads() {
  collect_finished_loads();
  return static_cast<int>(jobs_.size());
}

}  // namespace petrica
