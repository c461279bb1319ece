// The door between the game and the machine. Game code speaks in handles and
// the game's own numbers; only src/platform/sdl/ knows SDL.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bindings.h"
#include "platform/display_choice.h"
#include "platform/input_script.h"

namespace petrica {

enum class BlendMode : int { none = 0, alpha = 1, add = 2, inverse = 10 };

enum class PlayType : int { background = 1, loop = 3 };

// Message box styles and answers, in the numbers the game uses.
inline constexpr int kBoxError = 16;     // error icon, OK button
inline constexpr int kBoxQuestion = 36;  // question icon, yes/no buttons
inline constexpr int kAnswerOk = 1;
inline constexpr int kAnswerYes = 6;
inline constexpr int kAnswerNo = 7;

// The player's sound levels: 0 silent .. 10 the volumes as the game sets them.
inline constexpr int kFullSoundLevel = 10;

// Loading state of a handle.
inline constexpr int kLoadReady = 0;
inline constexpr int kLoadPending = 1;
inline constexpr int kLoadFailed = -1;

// The game's two faces: every Japanese text is written in the first, every
// English one in the second; each is found through fontconfig.
inline constexpr const char* kJapaneseFace = "Meiryo";
inline constexpr const char* kEnglishFace = "DejaVu Sans";

// Font styles.
inline constexpr int kFontEdged = 1;
inline constexpr int kFontEdgedAntialiased = 35;

struct Color {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  bool operator==(const Color&) const = default;
};

// How the platform's own notes (F10, F12) read: the game's text in the
// player's language, and the face to write it in ("" the game's first face).
struct NoteText {
  std::string text;
  std::string face;
};
using NoteWording = std::function<NoteText(std::string_view ja)>;

class Platform {
 public:
  virtual ~Platform() = default;

  // --- Window. Title and visibility may be set before init().
  virtual void set_window_title(std::string_view title) = 0;
  virtual void set_window_visible(bool visible) = 0;
  virtual bool init() = 0;  // false: the machine cannot run the game
  // After init() failed: why, in one line naming what was tried (such as the
  // display), or nothing when there is no more to say than that it failed.
  virtual std::string start_problem() const { return {}; }
  // Whether the game's window is open: a message can then be shown in it.
  virtual bool window_open() const { return false; }
  virtual void shutdown() = 0;
  virtual int set_fullscreen(bool fullscreen) = 0;  // 0 ok, nonzero failure
  virtual bool process_messages() = 0;              // false once the window is closing
  // The window's size and the picture's scaling. Set before init() they
  // open the window; later the scaling takes effect at the next present.
  // Read back, they tell what the player changed (F10, resizing the window).
  virtual void set_display_choice(const DisplayChoice& choice) { display_ = choice; }
  virtual DisplayChoice display_choice() { return display_; }

  // --- Frame.
  virtual void clear_screen() = 0;
  virtual void present() = 0;
  // Whether anyone will see the picture of the frames from now on. A run
  // without a window may leave out the drawing of frames nobody looks at;
  // everything else (states, sizes, sounds, time) stays the same.
  virtual void set_picture_wanted(bool /*wanted*/) {}
  // The frames counted by the run start here (the first one after loading).
  virtual void mark_first_counted_frame() {}

  // --- Images. Handles are >= 0; -1 is failure.
  virtual int load_image(std::string_view path) = 0;
  virtual int derive_image(int image, int x, int y, int w, int h) = 0;
  virtual void draw_image(float x, float y, int image, bool transparent) = 0;
  virtual void draw_image_part(float x, float y, int src_x, int src_y, int w, int h, int image,
                               bool transparent, bool mirrored) = 0;
  // Centred on (cx, cy), scaled, rotated by angle radians clockwise.
  virtual void draw_image_rotated(float cx, float cy, double scale, double angle, int image,
                                  bool transparent, bool mirrored) = 0;
  // The box covers x1..x2-1, y1..y2-1.
  virtual void draw_box(int x1, int y1, int x2, int y2, Color color, bool filled) = 0;
  virtual void set_blend(BlendMode mode, int param) = 0;  // param clamped to 0..255
  virtual void set_draw_bright(int r, int g, int b) = 0;

  // --- Text.
  virtual int create_font(std::string_view face, int size, int thickness, int style) = 0;
  virtual void draw_text(int x, int y, std::string_view text, Color color, int font) = 0;
  virtual int text_width(std::string_view text, int font) = 0;
  virtual void draw_text_default(int x, int y, std::string_view text, Color color) = 0;
  // The wording of the notes the platform shows itself; without one they are
  // the Japanese texts as they are.
  virtual void set_note_wording(NoteWording /*wording*/) {}

  // --- Sound. Handles are >= 0; -1 is failure. Volume 0..255.
  virtual int load_sound(std::string_view path, int voices) = 0;
  // A long piece played one at a time: a platform may stream it from its file
  // instead of decoding it whole. Handled like any other sound.
  virtual int load_music(std::string_view path) { return load_sound(path, 1); }
  virtual int duplicate_sound(int sound, int voices) = 0;
  virtual void play_sound(int sound, PlayType type) = 0;  // always from the start
  virtual void stop_sound(int sound) = 0;
  virtual void set_sound_volume(int sound, int volume) = 0;
  // The player's levels (0..kFullSoundLevel) over every volume, music and
  // effects apart; they take effect at once, on what is playing too.
  virtual void set_sound_levels(int /*music_level*/, int /*effects_level*/) {}

  // --- Loading. While asynchronous loading is on, load_image/load_sound
  // return at once and the file is read later; pending_loads() counts what is
  // not finished, the states say how each handle stands.
  virtual void set_async_loading(bool on) = 0;
  virtual int pending_loads() = 0;
  virtual int image_state(int image) = 0;
  virtual int sound_state(int sound) = 0;

  // --- Time.
  virtual int ticks_ms() = 0;
  virtual void sleep_ms(int ms) = 0;
  // A window's frames are paced on the machine's steady clock in nanoseconds:
  // precise_clock() says the platform has one (a virtual clock counts whole
  // milliseconds and keeps to ticks_ms() and sleep_ms()).
  virtual bool precise_clock() const { return false; }
  virtual long long ticks_ns() { return static_cast<long long>(ticks_ms()) * 1000000LL; }
  // Sleeps until the steady clock reads `deadline_ns`; at once when it has passed.
  virtual void sleep_until_ns(long long deadline_ns) {
    const long long left = deadline_ns - ticks_ns();
    if (left > 0) sleep_ms(static_cast<int>((left + 999999) / 1000000));
  }
  // True while presenting waits for a display refreshing 60 times a second,
  // so a frame needs no sleep of its own. `wanted` false (a replay watched
  // faster than play) lets presents run free.
  virtual bool present_paces_frames() const { return false; }
  virtual void set_present_pacing_wanted(bool /*wanted*/) {}

  // --- Files, by relative path with '\' or '/' separators. On failure
  // `error`, when given, says why in one line.
  virtual std::optional<std::vector<uint8_t>> read_file(std::string_view path, std::string* error = nullptr) = 0;

  // --- System.
  virtual int message_box(std::string_view text, int style) = 0;
  // Opens a document (the manual) with the desktop's program for it; a run
  // without a window opens nothing.
  virtual bool open_document(std::string_view path) = 0;
  virtual bool save_screenshot(std::string_view png_path, std::string* error = nullptr) = 0;

  // --- Input. A script, when set, replaces the devices entirely. Without
  // one, the keyboard and joypad 1 each answer for the other as well (the
  // arrows as the d-pad, Z and Enter as button 1, Tab as buttons 8 and 2,
  // T as button 5), so both work in either input mode.
  bool key_down(int scan_code);
  // The player's keys behind the logical inputs; scripts are never rebound.
  virtual void set_key_bindings(const KeyBindings& /*bindings*/) {}
  // Whether `name` names one of the keyboard's keys as the platform names
  // them ("Space", "Left Shift", "Z"), in any case; a platform without a
  // keyboard takes every name.
  virtual bool knows_key_name(const std::string& name) { return !name.empty(); }
  // For binding by pressing: the name of the key pressed since the last
  // call (as the player's layout labels it), or "" when none was.
  virtual std::string take_pressed_key() { return {}; }
  // The controller's buttons behind the game's joypad buttons; scripts are never rebound.
  virtual void set_pad_bindings(const PadBindings& /*bindings*/) {}
  // For binding by pressing: the controller button (1..12) pressed since the
  // last call, or 0 when none was.
  virtual int take_pressed_button() { return 0; }
  // The name of joypad button n (1..12) on the controller in use, with its
  // face symbol when the controller's type is known; "" when unknown.
  virtual std::string pad_button_name(int /*n*/) { return {}; }
  // The mouse over the 640x480 picture: where it is (false when outside or
  // without a mouse) and whether the left button was clicked since the last call.
  virtual bool mouse_at(int& /*x*/, int& /*y*/) { return false; }
  virtual bool take_mouse_click() { return false; }
  // Whether the game's window has the keyboard's focus; always while a
  // script plays the input, so scripted runs never depend on the desktop.
  bool window_focused() { return script_ || device_window_focused(); }
  int joypad_count();
  int joypad_bits();
  // With `escape_from_devices` the script plays every input but Esc, which
  // stays the devices' (a watched replay: the viewer may always quit).
  void set_input_script(const InputScript* script, bool escape_from_devices = false) {
    script_ = script;
    escape_from_devices_ = escape_from_devices;
  }
  // The devices themselves, whatever a script plays: a watched replay's own keys.
  bool device_key(int scan_code) { return device_key_down(scan_code); }
  int device_pad_bits() { return device_joypad_bits(); }
  void set_input_frame(int frame) { input_frame_ = frame; }
  int input_frame() const { return input_frame_; }

 protected:
  virtual bool device_key_down(int scan_code) = 0;
  virtual int device_joypad_count() = 0;
  virtual int device_joypad_bits() = 0;
  virtual bool device_window_focused() { return true; }

 protected:
  DisplayChoice display_;

 private:
  const InputScript* script_ = nullptr;
  bool escape_from_devices_ = false;
  int input_frame_ = 0;
};

// Converts a game path ("Data\map\map111.fmf") to the local form.
std::string local_path(std::string_view path);
// A game path as a message names it for the player: the local form from the
// root, so it can be found whatever folder the player is in.
std::string shown_path(std::string_view path);

// What a message about a missing or broken data file tells the player to do.
inline constexpr const char* kReinstallHint = "ゲームを入れ直すか、ビルドし直してください。";

}  // namespace petrica
