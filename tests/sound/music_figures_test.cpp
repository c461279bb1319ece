// The finished music and effects of Data/, measured as players' loudness
// meters measure them (EBU R128, by ffmpeg): every piece of music at
// -16 LUFS, every sound's true peak at most -1 dBTP, and every looping
// piece long and varied: at least 90 s before it repeats, in at least three
// sections of different instruments, its loudness ranging at least 3 LU.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "loudness_meter.h"
#include "score_reader.h"

namespace {

struct Sound {
  std::string name;
  bool music;
};

std::ostream& operator<<(std::ostream& out, const Sound& s) { return out << s.name; }

// The game's sounds, as content/sound/sounds.cmake lists them.
std::vector<Sound> listed_sounds() {
  std::ifstream in(std::string(PETRICA_SOURCE_DIR) + "/content/sound/sounds.cmake");
  std::stringstream text;
  text << in.rdbuf();
  const std::string all = text.str();
  std::vector<Sound> out;
  for (const auto& [list, music] : {std::pair{"petrica_music", true}, std::pair{"petrica_effects", false}}) {
    std::smatch m;
    const std::regex set_line(std::string("set\\(") + list + "([^)]*)\\)");
    if (!std::regex_search(all, m, set_line)) continue;
    std::istringstream names(m[1].str());
    std::string name;
    while (names >> name) out.push_back({name, music});
  }
  return out;
}

std::string score_path(const Sound& s) { return std::string(PETRICA_SOURCE_DIR) + "/content/sound/" + s.name + ".score"; }
std::string data_path(const Sound& s) {
  return std::string(PETRICA_GAME_DIR) + "/Data/" + (s.music ? "bgm/" : "sound/") + s.name + ".mp3";
}

TEST(SoundFigures, EverySoundOfTheGameIsListed) {
  std::vector<Sound> sounds = listed_sounds();
  int music = 0;
  for (const Sound& s : sounds) music += s.music ? 1 : 0;
  EXPECT_EQ(music, 7);
  EXPECT_EQ(sounds.size(), 22u);
}

class SoundFigures : public ::testing::TestWithParam<Sound> {};

TEST_P(SoundFigures, TruePeakAndLoudness) {
  const Sound& s = GetParam();
  const synth::R128Figures f = synth::measure_r128(data_path(s));
  EXPECT_LE(f.true_peak_dbtp, -1.0) << data_path(s);
  if (!s.music) return;
  EXPECT_NEAR(f.integrated_lufs, -16.0, 1.0) << data_path(s);
  const synth::Score score = synth::read_score_file(score_path(s));
  if (!score.loop) return;  // the credits play once, as long as the roll of names
  EXPECT_GE(static_cast<double>(score.length_ticks()) * score.seconds_per_tick(), 90.0) << "the loop repeats too soon";
  EXPECT_GE(f.range_lu, 3.0) << data_path(s) << ": too even";
  ASSERT_GE(score.sections.size(), 3u) << score_path(s);
  // Each section sounds different from the one before it (and the last
  // from the first, which follows it), and at least three ways in all.
  std::set<std::set<int>> kinds;
  for (size_t k = 0; k < score.sections.size(); ++k) {
    const synth::Section& here = score.sections[k];
    const synth::Section& next = score.sections[(k + 1) % score.sections.size()];
    EXPECT_NE(score.instruments_in(here), score.instruments_in(next))
        << "sections " << here.name << " and " << next.name << " play the same instruments";
    kinds.insert(score.instruments_in(here));
  }
  EXPECT_GE(kinds.size(), 3u);
  // And the sections' own loudness, measured in the file, spans 3 LU.
  double quietest = 0.0, loudest = -100.0;
  for (const synth::Section& sec : score.sections) {
    const double spt = score.seconds_per_tick();
    const synth::R128Figures part = synth::measure_r128(
        data_path(s), static_cast<double>(sec.start) * spt, static_cast<double>(sec.length) * spt, false);
    quietest = std::min(quietest, part.integrated_lufs);
    loudest = std::max(loudest, part.integrated_lufs);
  }
  EXPECT_GE(loudest - quietest, 3.0) << "the sections' loudness: " << quietest << " .. " << loudest << " LUFS";
}

INSTANTIATE_TEST_SUITE_P(Data, SoundFigures, ::testing::ValuesIn(listed_sounds()),
                         [](const ::testing::TestParamInfo<Sound>& info) { return info.param.name; });

}  // namespace
