/*
 * Holds the file tables and turns each entry into a platform handle, stored in the catalogue at
 * the same index. Texture and Sound values therefore index the tables and the handles alike. The
 * volume step needs the handles that load_sounds stores, so it has to run after it.
 */
#include "assets/asset_catalogue.h"

#include "platform/platform.h"

namespace petrica {

// Expands the same name list as the Texture enum, so path i belongs to enumerator i.
const std::array<TextureFile, kTextureCount> kTextureFiles = {{
#define PETRICA_TEXTURE_FILE(name) {"Data\\texture\\" #name ".png"},
    PETRICA_TEXTURES(PETRICA_TEXTURE_FILE)
#undef PETRICA_TEXTURE_FILE
}};

// Kept by hand in the order of Sound: jump.mp3 is entry 7, as Sound::jump is 7. A row left out
// would still compile and leave a null path at the end.
const std::array<SoundFile, kSoundCount> kSoundFiles = {{
    {"Data\\bgm\\stage1.mp3", 1},      {"Data\\bgm\\stage2.mp3", 1},
    {"Data\\bgm\\stage3.mp3", 1},      {"Data\\bgm\\stage4.mp3", 1},
    {"Data\\bgm\\boss.mp3", 1},        {"Data\\bgm\\staffcredit.mp3", 1},
    {"Data\\bgm\\title.mp3", 1},       {"Data\\sound\\jump.mp3", 3},
    {"Data\\sound\\star.mp3", 3},      {"Data\\sound\\statusdown.mp3", 3},
    {"Data\\sound\\itemblock.mp3", 3}, {"Data\\sound\\hammer.mp3", 3},
    {"Data\\sound\\pipe.mp3", 3},      {"Data\\sound\\select1.mp3", 3},
    {"Data\\sound\\select2.mp3", 3},   {"Data\\sound\\water.mp3", 1},
    {"Data\\sound\\wind.mp3", 1},      {"Data\\sound\\heart.mp3", 3},
    {"Data\\sound\\poison.mp3", 3},    {"Data\\sound\\switch.mp3", 3},
    {"Data\\sound\\switchcount.mp3", 3}, {"Data\\sound\\stageclear.mp3", 3},
}};

void load_textures(Platform& platform, AssetCatalogue& assets) {
  for (int i = 0; i < kTextureCount; ++i) {
    assets.textures[i] = platform.load_image(kTextureFiles[i].path);
  }
}

void load_sounds(Platform& platform, AssetCatalogue& assets) {
  // The music tracks come first; they are long and only one plays at a time,
  // so they are streamed rather than decoded whole.
  for (int i = 0; i < kSoundCount; ++i) {
    // The voices column is not passed on for music.
    assets.sounds[i] = i < kMusicTrackCount ? platform.load_music(kSoundFiles[i].path)
                                            : platform.load_sound(kSoundFiles[i].path, kSoundFiles[i].voices);
  }
}

void set_music_volume(Platform& platform, const AssetCatalogue& assets) {
  for (int i = 0; i < kMusicTrackCount; ++i) {
    platform.set_sound_volume(assets.sounds[i], kMusicVolume);
  }
}

}  // namespace petrica
