// A platform that costs nothing: no window, no sound, no pictures, no
// devices, a virtual clock that only sleeping moves. Its files come from a
// data folder or through another platform. Second copies of a game run on
// it: the ghost of a time attack, the automatic player's searches.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace petrica {

class SilentPlatform : public Platform {
 public:
  // Files are read from `data_root` (the folder that holds Data/).
  explicit SilentPlatform(std::filesystem::path data_root) : data_root_(std::move(data_root)) {}
  // Files are read through `files`, the platform of the game this one runs beside.
  explicit SilentPlatform(Platform& files) : files_(&files) {}

  long presents = 0;  // frames presented so far

  void set_window_title(std::string_view) override {}
  void set_window_visible(bool) override {}
  bool init() override { return true; }
  void shutdown() override {}
  int set_fullscreen(bool) override { return 0; }
  bool process_messages() override { return true; }
  void clear_screen() override {}
  void present() override { presents += 1; }

  int load_image(std::string_view) override { return next_handle_++; }
  int derive_image(int, int, int, int, int) override { return next_handle_++; }
  void draw_image(float, float, int, bool) override {}
  void draw_image_part(float, float, int, int, int, int, int, bool, bool) override {}
  void draw_image_rotated(float, float, double, double, int, bool, bool) override {}
  void draw_box(int, int, int, int, Color, bool) override {}
  void set_blend(BlendMode, int) override {}
  void set_draw_bright(int, int, int) override {}

  int create_font(std::string_view, int, int, int) override { return next_handle_++; }
  void draw_text(int, int, std::string_view, Color, int) override {}
  int text_width(std::string_view text, int) override { return static_cast<int>(text.size()) * 10; }
  void draw_text_default(int, int, std::string_view, Color) override {}

  int load_sound(std::string_view, int) override { return next_handle_++; }
  int duplicate_sound(int, int) override { return next_handle_++; }
  void play_sound(int, PlayType) override {}
  void stop_sound(int) override {}
  void set_sound_volume(int, int) override {}

  void set_async_loading(bool) override {}
  int pending_loads() override { return 0; }
  int image_state(int) override { return kLoadReady; }
  int sound_state(int) override { return kLoadReady; }

  int ticks_ms() override { return now_ms_; }
  void sleep_ms(int ms) override { now_ms_ += ms; }

  std::optional<std::vector<uint8_t>> read_file(std::string_view path, std::string* error = nullptr) override;
  int message_box(std::string_view, int) override { return kAnswerYes; }
  bool open_document(std::string_view) override { return true; }
  bool save_screenshot(std::string_view, std::string* = nullptr) override { return true; }

 protected:
  bool device_key_down(int) override { return false; }
  int device_joypad_count() override { return 0; }
  int device_joypad_bits() override { return 0; }

 private:
  std::filesystem::path data_root_;
  Platform* files_ = nullptr;
  int next_handle_ = 1;
  int now_ms_ = 0;
};

}  // namespace petrica
