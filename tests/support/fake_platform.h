// A platform for tests: records every draw and sound call, plays input set by
// the test, keeps a virtual clock, answers message boxes as told.
#pragma once

#include <deque>
#include <utility>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace petrica::test {

enum class CallKind { image, image_part, image_rotated, box, text, text_default };

struct DrawCall {
  CallKind kind;
  int handle = -1;  // image or font
  float x = 0, y = 0;
  int src_x = 0, src_y = 0, w = 0, h = 0;
  double scale = 1, angle = 0;
  bool transparent = false, mirrored = false, filled = false;
  int x2 = 0, y2 = 0;
  Color color{};
  std::string text;
  BlendMode blend = BlendMode::none;
  int blend_param = 0;
  int bright_r = 255, bright_g = 255, bright_b = 255;
};

enum class SoundOp { play, stop, volume };

struct SoundCall {
  SoundOp op;
  int handle;
  PlayType type = PlayType::background;
  int volume = 0;
};

struct MessageBoxCall {
  std::string text;
  int style;
  bool window_visible;
};

class FakePlatform : public Platform {
 public:
  // --- What the test sets.
  bool init_fails = false;
  std::deque<int> box_answers;       // answers to question boxes, in order
  int joypads = 0;
  int pad = 0;
  std::set<int> held_keys;
  bool focused = true;               // the window has the keyboard's focus
  std::deque<std::string> pressed_keys;  // key names, one taken a call
  std::set<std::string> unknown_key_names;  // names knows_key_name refuses, as SDL refuses a misspelt one
  std::deque<int> pressed_buttons;       // controller buttons, one taken a call
  std::map<int, std::string> button_names;
  int mouse_x = -1, mouse_y = -1;    // -1: no mouse over the picture
  bool clicked = false;              // a click waiting to be taken
  int close_after_messages = -1;     // process_messages() reports closing after this many calls
  std::set<std::string> missing_files;  // loads of these paths fail
  int load_frames = 0;               // asynchronous loads finish after this many presents
  int fullscreen_result = 0;
  int frame_cost_ms = 0;             // virtual time each present takes
  int char_width = 10;               // text width per byte, for centring checks
  std::map<std::string, std::vector<uint8_t>> files;

  // --- What the test reads.
  std::vector<DrawCall> frame;       // draw calls since the last clear
  std::vector<std::vector<DrawCall>> presented_frames;
  std::vector<SoundCall> sound_calls;
  int music_level = kFullSoundLevel;  // the player's levels last set
  KeyBindings bindings;              // the bindings last set
  PadBindings pad_bindings;          // the controller's bindings last set
  int bindings_set = 0;              // how many times they were set
  int effects_level = kFullSoundLevel;
  std::vector<MessageBoxCall> boxes;
  std::vector<std::string> loaded_images;
  std::vector<std::pair<std::string, int>> loaded_sounds;
  std::vector<std::tuple<std::string, int, int>> fonts;  // face, size, style
  std::vector<int> sleeps;
  std::vector<std::string> opened_documents;
  bool visible = false;
  bool fullscreen = false;
  bool shut_down = false;
  int presents = 0;
  int message_pumps = 0;
  int now_ms = 0;
  // A window's steady clock: with `precise` on, frames are paced on now_ns
  // and every sleep_until_ns() is kept in `deadlines`.
  bool precise = false;
  long long now_ns = 0;
  std::vector<long long> deadlines;
  bool display_paces = false;  // presents wait for a 60 Hz refresh
  bool pacing_wanted = true;
  bool keep_frames = true;

  void set_window_title(std::string_view) override {}
  void set_window_visible(bool v) override { visible = v; }
  bool init() override { return !init_fails; }
  void shutdown() override { shut_down = true; }
  int set_fullscreen(bool on) override {
    if (fullscreen_result == 0) fullscreen = on;
    return fullscreen_result;
  }
  bool process_messages() override;

  void clear_screen() override { frame.clear(); }
  void present() override;

  int load_image(std::string_view path) override;
  int derive_image(int image, int x, int y, int w, int h) override;
  void draw_image(float x, float y, int image, bool transparent) override;
  void draw_image_part(float x, float y, int src_x, int src_y, int w, int h, int image,
                       bool transparent, bool mirrored) override;
  void draw_image_rotated(float cx, float cy, double scale, double angle, int image,
                          bool transparent, bool mirrored) override;
  void draw_box(int x1, int y1, int x2, int y2, Color color, bool filled) override;
  void set_blend(BlendMode mode, int param) override;
  void set_draw_bright(int r, int g, int b) override;

  int create_font(std::string_view face, int size, int thickness, int style) override;
  void draw_text(int x, int y, std::string_view text, Color color, int font) override;
  int text_width(std::string_view text, int) override { return char_width * static_cast<int>(text.size()); }
  void draw_text_default(int x, int y, std::string_view text, Color color) override;

  int load_sound(std::string_view path, int voices) override;
  int duplicate_sound(int sound, int voices) override;
  void play_sound(int sound, PlayType type) override { sound_calls.push_back({SoundOp::play, sound, type}); }
  void set_key_bindings(const KeyBindings& b) override {
    bindings = b;
    bindings_set += 1;
  }
  bool knows_key_name(const std::string& name) override { return !name.empty() && !unknown_key_names.count(name); }
  std::string take_pressed_key() override {
    if (pressed_keys.empty()) return {};
    std::string k = pressed_keys.front();
    pressed_keys.pop_front();
    return k;
  }
  void set_pad_bindings(const PadBindings& b) override { pad_bindings = b; }
  int take_pressed_button() override {
    if (pressed_buttons.empty()) return 0;
    const int b = pressed_buttons.front();
    pressed_buttons.pop_front();
    return b;
  }
  std::string pad_button_name(int n) override {
    const auto it = button_names.find(n);
    return it == button_names.end() ? std::string() : it->second;
  }
  bool mouse_at(int& x, int& y) override {
    x = mouse_x;
    y = mouse_y;
    return mouse_x >= 0;
  }
  bool take_mouse_click() override { return std::exchange(clicked, false); }
  void set_sound_levels(int music, int effects) override {
    music_level = music;
    effects_level = effects;
  }
  void stop_sound(int sound) override { sound_calls.push_back({SoundOp::stop, sound}); }
  void set_sound_volume(int sound, int volume) override {
    sound_calls.push_back({SoundOp::volume, sound, PlayType::background, volume});
  }

  void set_async_loading(bool on) override { async_ = on; }
  int pending_loads() override;
  int image_state(int image) override;
  int sound_state(int sound) override;

  int ticks_ms() override { return now_ms; }
  void sleep_ms(int ms) override {
    sleeps.push_back(ms);
    if (ms > 0) now_ms += ms;
  }
  bool precise_clock() const override { return precise; }
  long long ticks_ns() override { return precise ? now_ns : Platform::ticks_ns(); }
  void sleep_until_ns(long long deadline) override {
    deadlines.push_back(deadline);
    if (deadline > now_ns) now_ns = deadline;
  }
  bool present_paces_frames() const override { return display_paces && pacing_wanted; }
  void set_present_pacing_wanted(bool wanted) override { pacing_wanted = wanted; }

  std::optional<std::vector<uint8_t>> read_file(std::string_view path, std::string* error = nullptr) override;

  int message_box(std::string_view text, int style) override;
  bool open_document(std::string_view path) override {
    opened_documents.emplace_back(path);
    return true;
  }
  bool save_screenshot(std::string_view, std::string* = nullptr) override { return true; }

  // Helpers for assertions.
  std::vector<DrawCall> calls_of(CallKind kind) const;
  int played(int handle) const;  // how many times a sound was played

 protected:
  bool device_key_down(int scan_code) override { return held_keys.count(scan_code) > 0; }
  int device_joypad_count() override { return joypads; }
  int device_joypad_bits() override { return pad; }
  bool device_window_focused() override { return focused; }

 private:
  struct Loaded {
    std::string path;
    int ready_at_present;  // present count at which the load is finished
    bool fails;
  };
  int state_of(const Loaded& l) const;
  DrawCall base_call(CallKind kind) const;

  bool async_ = false;
  BlendMode blend_ = BlendMode::none;
  int blend_param_ = 0;
  int bright_[3] = {255, 255, 255};
  std::vector<Loaded> images_;
  std::vector<Loaded> sounds_;
};

}  // namespace petrica::test
