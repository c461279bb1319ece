// Sound: effects are decoded whole and play on the mixer's channels; music
// tracks are streamed from their files through the mixer's one music stream
// (the game never plays two tracks at once), which loops without a gap.
#include <algorithm>

#include "platform/sdl/sdl_platform.h"

namespace petrica {
namespace {
// The game's 0..255 under the player's level 0..10, in the mixer's 0..128.
int mixer_volume(int volume, int level) {
  return std::clamp(volume, 0, 255) * std::clamp(level, 0, kFullSoundLevel) * MIX_MAX_VOLUME /
         (255 * kFullSoundLevel);
}
}  // namespace

void SdlPlatform::finish_sound(int handle, Mix_Chunk* chunk, Mix_Music* music) {
  Sound& s = sounds_[handle];
  s.chunk = chunk;
  s.music = music;
  s.state = chunk || music ? kLoadReady : kLoadFailed;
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
  load_now_or_later(LoadKind::sound, handle, local);
  if (sounds_[handle].state == kLoadFailed && !async_) return -1;
  return handle;
}

int SdlPlatform::load_music(std::string_view path) {
  if (!audio_open_) return load_sound(path, 1);
  const int handle = static_cast<int>(sounds_.size());
  sounds_.push_back(Sound{});
  load_now_or_later(LoadKind::music, handle, local_path(path));
  if (sounds_[handle].state == kLoadFailed && !async_) return -1;
  return handle;
}

int SdlPlatform::duplicate_sound(int sound, int voices) {
  if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return -1;
  Sound d;
  d.chunk = sounds_[sound].chunk;
  d.music = sounds_[sound].music;
  d.owns_data = false;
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

bool SdlPlatform::playing_music(const Sound& s) const {
  return s.music && current_music_ == s.music && Mix_PlayingMusic();
}

void SdlPlatform::play_sound(int sound, PlayType type) {
  if (!audio_open_ || sound < 0 || sound >= static_cast<int>(sounds_.size())) return;
  Sound& s = sounds_[sound];
  if (s.state != kLoadReady) return;
  const int loops = type == PlayType::loop ? -1 : 0;
  if (s.music) {
    // One voice, from the start: a track already playing starts over.
    Mix_VolumeMusic(mixer_volume(s.volume, music_level_));
    if (Mix_PlayMusic(s.music, loops) == 0) current_music_ = s.music;
    return;
  }
  if (!s.chunk) return;
  // Forget voices that have finished or were taken over by another sound.
  std::erase_if(s.channels, [&](int ch) { return !Mix_Playing(ch) || Mix_GetChunk(ch) != s.chunk; });
  if (static_cast<int>(s.channels.size()) >= s.voices) {
    // Every voice is busy: the oldest one starts over.
    Mix_HaltChannel(s.channels.front());
    s.channels.erase(s.channels.begin());
  }
  const int ch = Mix_PlayChannel(-1, s.chunk, loops);
  if (ch < 0) return;
  Mix_Volume(ch, mixer_volume(s.volume, effects_level_));
  s.channels.push_back(ch);
}

void SdlPlatform::stop_sound(int sound) {
  if (!audio_open_ || sound < 0 || sound >= static_cast<int>(sounds_.size())) return;
  Sound& s = sounds_[sound];
  if (s.music) {
    if (playing_music(s)) Mix_HaltMusic();
    return;
  }
  for (int ch : s.channels) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == s.chunk) Mix_HaltChannel(ch);
  }
  s.channels.clear();
}

void SdlPlatform::set_sound_levels(int music_level, int effects_level) {
  music_level_ = std::clamp(music_level, 0, kFullSoundLevel);
  effects_level_ = std::clamp(effects_level, 0, kFullSoundLevel);
  for (int i = 0; i < static_cast<int>(sounds_.size()); ++i) set_sound_volume(i, sounds_[i].volume);
}

void SdlPlatform::set_sound_volume(int sound, int volume) {
  if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return;
  Sound& s = sounds_[sound];
  s.volume = std::clamp(volume, 0, 255);
  if (!audio_open_) return;
  if (s.music) {
    if (playing_music(s)) Mix_VolumeMusic(mixer_volume(s.volume, music_level_));
    return;
  }
  for (int ch : s.channels) {
    if (Mix_Playing(ch) && Mix_GetChunk(ch) == s.chunk) Mix_Volume(ch, mixer_volume(s.volume, effects_level_));
  }
}

}  // namespace petrica
