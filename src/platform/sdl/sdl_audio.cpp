#include <algorithm>

#include "platform/sdl/sdl_platform.h"

namespace petrica {
namespace {
int mixer_volume(int volume) { return std::clamp(volume, 0, 255) * MIX_MAX_VOLUME / 255; }
}  // namespace

void SdlPlatform::finish_sound(int handle, Mix_Chunk* chunk) {
  Sound& s = sounds_[handle];
  s.chunk = chunk;
  s.state = chunk ? kLoadReady : kLoadFailed;
}

int SdlPlatform::load_sound(std::string_view path, int voices) {
  const int handle = static_cast<int>(sounds_.size());
  Sound s;
  s.voices = std::max(1, voices);
  sounds_.push_back(s);
  const std::string local = local_path(path);
  if (!audio_open_) {
    // Without a mixer there is nothing to decode into; the file must still exist.
    SDL_RWops* rw = SDL_RWFromFile(local.c_str(), "rb");
    sounds_[handle].state = rw ? kLoadReady : kLoadFailed;
    if (rw) SDL_RWclose(rw);
    return sounds_[handle].state == kLoadFailed && !async_ ? -1 : handle;
  }
  if (async_ && !headless_) {
    queue_load(false, handle, local);
    return handle;
  }
  finish_sound(handle, Mix_LoadWAV(local.c_str()));
  if (sounds_[handle].state == kLoadFailed && !async_) return -1;
  return handle;
}

int SdlPlatform::duplicate_sound(int sound, int voices) {
  if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return -1;
  Sound d;
  d.chunk = sounds_[sound].chunk;
  d.owns_chunk = false;
  d.voices = std::max(1, voices);
  d.state = sounds_[sound].state;
  sounds_.push_back(d);
  return static_cast<int>(sounds_.size()) - 1;
}

int SdlPlatform::sound_state(int sound) {
  collect_finished_loads();
  if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return kLoadFailed;
  return sounds_[sound].state;
}

void SdlPlatform::play_sound(int sound, PlayType type) {
  if (!audio_open_ || sound < 0 || sound >= static_cast<int>(sounds_.size())) return;
  Sound& s = sounds_[sound];
  if (s.state != kLoadReady || !s.chunk) return;
  // Forget voices that have finished or were taken over by another sound.
  std::erase_if(s.channels, [&](int ch) { return !Mix_Playing(ch) || Mix_GetChunk(ch) != s.chunk; });
  if (static_cast<int>(s.channels.size()) >= s.voices) {
    // Every voice is busy: the oldest one starts over.
    Mix_HaltChannel(s.channels.front());
    s.channels.erase(s.channels.begin());
  }
  const int ch = Mix_PlayChannel(-1, s.chunk, type == PlayType::loop ? -1 : 0);
  if (ch < 0) return;
  Mix_Volume(ch, mixer_volume(s.volume));
  s.channels.push_back(ch);
}

void SdlPlatform::stop_sound(int sound) {
  if (!audio_open_ || sound < 0 || sound >= static_cast<int>(sounds_.size())) return;
  Sound& s = sounds_[sound];
  for (int ch : s.channels) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == s.chunk) Mix_HaltChannel(ch);
  }
  s.channels.clear();
}

void SdlPlatform::set_sound_volume(int sound, int volume) {
  if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return;
  Sound& s = sounds_[sound];
  s.volume = std::clamp(volume, 0, 255);
  if (!audio_open_) return;
  for (int ch : s.channels) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == s.chunk) Mix_Volume(ch, mixer_volume(s.volume));
  }
}

}  // namespace petrica
