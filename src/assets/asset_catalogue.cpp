#include "assets/asset_catalogue.h"

#include "platform/platform.h"

namespace petrica {

const std::array<TextureFile, kTextureCount> kTextureFiles = {{
    {"Data\\texture\\my_chara.png"},   {"Data\\texture\\tile.png"},
    {"Data\\texture\\bg_00.png"},      {"Data\\texture\\bg_01.png"},
    {"Data\\texture\\bg_02.png"},      {"Data\\texture\\bg_03.png"},
    {"Data\\texture\\stageclear.png"}, {"Data\\texture\\gameover.png"},
    {"Data\\texture\\goalflag.png"},   {"Data\\texture\\pause.png"},
    {"Data\\texture\\hp_bar.png"},     {"Data\\texture\\enemy1.png"},
    {"Data\\texture\\enemy2.png"},     {"Data\\texture\\enemy3.png"},
    {"Data\\texture\\enemy4.png"},     {"Data\\texture\\enemy5.png"},
    {"Data\\texture\\enemy6.png"},     {"Data\\texture\\enemy7.png"},
    {"Data\\texture\\enemy8.png"},     {"Data\\texture\\star.png"},
    {"Data\\texture\\lift.png"},       {"Data\\texture\\lift2.png"},
    {"Data\\texture\\hammer.png"},     {"Data\\texture\\boss_hp_bar.png"},
    {"Data\\texture\\countblock.png"}, {"Data\\texture\\heart.png"},
    {"Data\\texture\\air_bar.png"},    {"Data\\texture\\bluestar.png"},
    {"Data\\texture\\item.png"},       {"Data\\texture\\starswitch.png"},
    {"Data\\texture\\boss1.png"},      {"Data\\texture\\boss2.png"},
    {"Data\\texture\\boss3.png"},      {"Data\\texture\\boss4.png"},
    {"Data\\texture\\black.png"},      {"Data\\texture\\wind.png"},
    {"Data\\texture\\heart2.png"},     {"Data\\texture\\gametitle.png"},
    {"Data\\texture\\barrier.png"},    {"Data\\texture\\bg_04.png"},
    {"Data\\texture\\bg_05.png"},      {"Data\\texture\\bg_06.png"},
    {"Data\\texture\\bg_07.png"},      {"Data\\texture\\bg_08.png"},
    {"Data\\texture\\allstageclear.png"},
}};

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
