// Every picture, sound and font of the game, loaded once after start-up and
// kept for the whole run.
#pragma once

#include <array>

namespace petrica {

class Platform;

// Textures in load order, each named as its file in Data/texture/ (a new
// picture is one name here).
#define PETRICA_TEXTURES(X)                                                                          \
  X(my_chara) X(tile) X(bg_00) X(bg_01) X(bg_02) X(bg_03) X(stageclear) X(gameover) X(goalflag)      \
  X(pause) X(hp_bar) X(enemy1) X(enemy2) X(enemy3) X(enemy4) X(enemy5) X(enemy6) X(enemy7)           \
  X(enemy8) X(star) X(lift) X(lift2) X(hammer) X(boss_hp_bar) X(countblock) X(heart) X(air_bar)     \
  X(bluestar) X(item) X(starswitch) X(boss1) X(boss2) X(boss3) X(boss4) X(black) X(wind) X(heart2)  \
  X(gametitle) X(barrier) X(bg_04) X(bg_05) X(bg_06) X(bg_07) X(bg_08) X(allstageclear)

enum class Texture : int {
#define PETRICA_TEXTURE_NAME(name) name,
  PETRICA_TEXTURES(PETRICA_TEXTURE_NAME)
#undef PETRICA_TEXTURE_NAME
  count
};

// Sounds in load order: the seven music tracks first.
enum class Sound : int {
  stage1, stage2, stage3, stage4, boss, staffcredit, title,
  jump, star, statusdown, itemblock, hammer, pipe, select1, select2, water, wind, heart, poison,
  switch_, switchcount, stageclear,
  count
};

inline constexpr int kTextureCount = static_cast<int>(Texture::count);
inline constexpr int kSoundCount = static_cast<int>(Sound::count);
inline constexpr int kMusicTrackCount = 7;
inline constexpr int kMusicVolume = 160;  // the loudest the music plays (the platform's 0..255)

struct TextureFile {
  const char* path;
};
struct SoundFile {
  const char* path;
  int voices;
};

extern const std::array<TextureFile, kTextureCount> kTextureFiles;
extern const std::array<SoundFile, kSoundCount> kSoundFiles;

struct Fonts {
  int font_28 = -1;
  int font_40 = -1;
  int font_24 = -1;
  int font_18 = -1;
  int font_28_aa = -1;
  int font_40_aa = -1;
  int font_24_aa = -1;
  int font_18_aa = -1;
  // The same sizes and styles in the English face, which English texts are
  // written in (the Japanese face's letters are made for Japanese).
  int en_28 = -1;
  int en_40 = -1;
  int en_24 = -1;
  int en_18 = -1;
  int en_28_aa = -1;
  int en_40_aa = -1;
  int en_24_aa = -1;
  int en_18_aa = -1;
};

// The English face's font of the same size and style as `font`, one of the
// eight above; -1 when there is none.
inline int english_twin(const Fonts& f, int font) {
  if (font < 0) return -1;
  const int japanese[] = {f.font_28, f.font_40, f.font_24, f.font_18, f.font_28_aa, f.font_40_aa, f.font_24_aa, f.font_18_aa};
  const int english[] = {f.en_28, f.en_40, f.en_24, f.en_18, f.en_28_aa, f.en_40_aa, f.en_24_aa, f.en_18_aa};
  for (int i = 0; i < 8; ++i) {
    if (japanese[i] == font) return english[i];
  }
  return -1;
}

struct AssetCatalogue {
  std::array<int, kTextureCount> textures;
  std::array<int, kSoundCount> sounds;
  int hammer_sound_2 = -1;
  int boss4_cutout = -1;
  Fonts fonts;

  AssetCatalogue() {
    textures.fill(-1);
    sounds.fill(-1);
  }
  int tex(Texture t) const { return textures[static_cast<int>(t)]; }
  int snd(Sound s) const { return sounds[static_cast<int>(s)]; }
};

// Loading-screen state.
struct LoadingScreen {
  int loads_total = 0;
  int loads_done = 0;
  float load_ratio = 0;
};

// Issues the loads of every picture and sound into the catalogue.
void load_textures(Platform& platform, AssetCatalogue& assets);
void load_sounds(Platform& platform, AssetCatalogue& assets);
void set_music_volume(Platform& platform, const AssetCatalogue& assets);

}  // namespace petrica
