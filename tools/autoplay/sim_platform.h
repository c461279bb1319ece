// A platform that costs nothing: no window, no sound, no pictures, a virtual
// clock, files read from a data folder, and input held as a small key set
// per frame. The automatic player runs the game on it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/platform.h"

namespace petrica::autoplay {

// The keys the automatic player presses, as bits of one frame's input.
enum Keys : uint16_t {
  kKeyNone = 0,
  kKeyLeft = 1 << 0,
  kKeyRight = 1 << 1,
  kKeyUp = 1 << 2,
  kKeyDown = 1 << 3,
  kKeyZ = 1 << 4,
  kKeyX = 1 << 5,
  kKeyEnter = 1 << 6,
  kKeyEscape = 1 << 7,
};

// The scan code of each key bit, in bit order.
int scan_code_of_bit(int bit);
inline constexpr int kKeyBits = 8;

class SimPlatform : public Platform {
 public:
  explicit SimPlatform(std::filesystem::path data_root) : data_root_(std::move(data_root)) {}

  // Input: when `frames` is set, the held keys of each counted frame
  // (past its end the last holds on); otherwise `held` for every frame.
  uint16_t held = 0;
  const std::vector<uint16_t>* frames = nullptr;
  // Set when nothing else counts the frames (the harness does in a whole
  // run): every present then moves the input on by one frame, as the
  // counted frames of a run do, fades inside a play frame included.
  bool count_inputs = false;
  // Called after every present; may throw to stop the run.
  std::function<void()> on_present;
  long presents = 0;

  void set_window_title(std::string_view) override {}
  void set_window_visible(bool) override {}
  bool init() override { return true; }
  void shutdown() override {}
  int set_fullscreen(bool) override { return 0; }
  bool process_messages() override { return true; }
  void clear_screen() override {}
  void present() override;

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
  bool device_key_down(int scan_code) override;
  int device_joypad_count() override { return 0; }
  int device_joypad_bits() override { return 0; }

 private:
  std::filesystem::path data_root_;
  int next_handle_ = 1;
  int now_ms_ = 0;
};

}  // namespace petrica::autoplay
