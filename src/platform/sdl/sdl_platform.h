// Platform on SDL2 with SDL2_image, SDL2_mixer and SDL2_ttf. Also serves the
// headless mode: no window and no audio device, drawing into an off-screen
// 640x480 software surface, and a virtual clock that sleeping advances.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/picture_scaler.h"
#include "platform/platform.h"

namespace petrica {

// Where the picture goes in a w x h output.
SDL_Rect letterbox_for(Scaling scaling, int w, int h);

class SdlPlatform final : public Platform {
 public:
  explicit SdlPlatform(bool headless);
  ~SdlPlatform() override;

  void set_window_title(std::string_view title) override;
  void set_window_visible(bool visible) override;
  bool init() override;
  std::string start_problem() const override { return start_problem_; }
  bool window_open() const override { return window_ != nullptr && renderer_ != nullptr; }
  void shutdown() override;
  int set_fullscreen(bool fullscreen) override;
  bool process_messages() override;
  DisplayChoice display_choice() override;

  bool precise_clock() const override { return !headless_; }
  long long ticks_ns() override;
  void sleep_until_ns(long long deadline_ns) override;
  bool present_paces_frames() const override { return vsync_paces_ && vsync_wanted_; }
  void set_present_pacing_wanted(bool wanted) override;

  void clear_screen() override;
  void present() override;
  void set_picture_wanted(bool wanted) override;
  void mark_first_counted_frame() override;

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
  int text_width(std::string_view text, int font) override;
  void set_note_wording(NoteWording wording) override { note_wording_ = std::move(wording); }
  void draw_text_default(int x, int y, std::string_view text, Color color) override;

  int load_sound(std::string_view path, int voices) override;
  int load_music(std::string_view path) override;
  int duplicate_sound(int sound, int voices) override;
  void play_sound(int sound, PlayType type) override;
  void stop_sound(int sound) override;
  void set_sound_volume(int sound, int volume) override;
  void set_sound_levels(int music_level, int effects_level) override;
  void set_key_bindings(const KeyBindings& bindings) override;
  std::string take_pressed_key() override;
  void set_pad_bindings(const PadBindings& bindings) override { pad_bindings_ = bindings; }
  int take_pressed_button() override;
  std::string pad_button_name(int n) override;
  bool mouse_at(int& x, int& y) override;
  bool take_mouse_click() override;

  void set_async_loading(bool on) override;
  int pending_loads() override;
  int image_state(int image) override;
  int sound_state(int sound) override;

  int ticks_ms() override;
  void sleep_ms(int ms) override;

  std::optional<std::vector<uint8_t>> read_file(std::string_view path, std::string* error = nullptr) override;

  int message_box(std::string_view text, int style) override;
  bool knows_key_name(const std::string& name) override;
  bool open_document(std::string_view path) override;
  bool save_screenshot(std::string_view png_path, std::string* error = nullptr) override;

 protected:
  bool device_key_down(int scan_code) override;
  int device_joypad_count() override;
  int device_joypad_bits() override;
  bool device_window_focused() override { return focused_; }

 private:
  struct Image {
    int parent = -1;  // derived images draw a rectangle of their parent
    SDL_Rect rect{};
    std::string path;  // the file, read again for the inverted copy
    SDL_Texture* texture = nullptr;
    SDL_Texture* inverted = nullptr;  // made on first use of the inverse blend
    bool inverted_tried = false;
    int state = kLoadPending;
    // Drawn in software: the texture's own pixels, which the plain copies
    // blend from directly (a parent's only).
    const uint32_t* pixels = nullptr;
    int pitch = 0;
  };
  struct Sound {
    Mix_Chunk* chunk = nullptr;  // an effect, decoded whole
    Mix_Music* music = nullptr;  // a music track, streamed from its file
    bool owns_data = true;
    int voices = 1;
    int volume = 255;
    int state = kLoadPending;
    std::vector<int> channels;  // channels this handle last played on, oldest first
  };
  // A font is opened on its first use: a face the run never writes in
  // (English in a Japanese run) costs nothing.
  struct Font {
    std::string face_name;
    int size = 0;
    bool opened = false;
    TTF_Font* face = nullptr;
    TTF_Font* edge = nullptr;  // the same face with an outline, for the black edge
    bool antialiased = false;
  };
  // A face's file, mapped once and shared by every size and style.
  struct FontFile {
    std::string face;
    std::string path;
    void* bytes = nullptr;
    size_t size = 0;
  };
  // Figures of the run for the whole-program benchmark, written at shutdown
  // to the file named by PETRICA_RUN_TIMES: when the first picture and the
  // first counted frame were shown, the process time the counted frames took,
  // the longest time between two counted frames, and where the picture goes
  // in the window at the end (to tell the scaling used).
  struct RunTimes {
    std::string path;
    bool counting = false;
    long long first_present_ns = -1;
    long long first_present_cpu_ns = -1;
    long long first_counted_ns = -1;
    long long first_counted_cpu_ns = -1;
    long long last_present_ns = -1;
    long long last_cpu_ns = -1;
    long counted_presents = 0;
    long long longest_gap_ns = 0;
    // The intervals between counted presents: their sum, the sum of their
    // squares (for the spread) and how many took longer than 20 ms.
    double gap_sum_ns = 0;
    double gap_square_sum_ns = 0;
    long gaps_over_20ms = 0;
    SDL_Rect picture{};
    int output_w = 0;
    int output_h = 0;
  };
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int w = 0;
    int h = 0;
  };
  // A file read and decoded by a loader thread, finished on the game thread.
  enum class LoadKind { image, sound, music };
  struct LoadJob {
    LoadKind kind = LoadKind::image;
    int handle = 0;
    std::string path;
    SDL_Surface* surface = nullptr;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    bool done = false;
  };

  // Blocks this size (bytes) and up are mapped for themselves and given back
  // when freed; while the loading screen runs the limit is raised, so the
  // pictures' decoding buffers are reused instead of mapped afresh each time.
  static constexpr int kMmapThreshold = 128 * 1024;
  static constexpr int kLoadingMmapThreshold = 64 * 1024 * 1024;

  // Drawing helpers.
  Image* image_at(int handle);
  SDL_Texture* texture_for_draw(Image& img, int& alpha_out);
  void prepare_texture(SDL_Texture* tex, bool transparent);
  void copy(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, double angle_deg,
            const SDL_FPoint* centre, bool mirrored);
  bool copy_in_software(const Image& img, const SDL_Rect& src, float x, float y, bool transparent);
  bool skip_drawing() const { return !drawing_; }
  // Loading helpers.
  static SDL_Surface* decode_image(const std::string& path);
  static void decode(LoadJob& job);
  void finish_image(int handle, SDL_Surface* surface);
  void finish_sound(int handle, Mix_Chunk* chunk, Mix_Music* music);
  void load_now_or_later(LoadKind kind, int handle, const std::string& path);
  void loader_main();
  void collect_finished_loads();
  void wait_for_load_progress();
  void end_bulk_loading_when_done();
  void stop_loaders();
  // Sound helpers.
  bool playing_music(const Sound& s) const;
  // Run figures.
  void note_present();
  void write_run_times();
  // Text helpers.
  const CachedText* text_texture(std::string_view text, Color color, int font);
  std::string find_font_file(std::string_view face);
  TTF_Font* open_font(std::string_view face, int size);
  const Font* opened_font(int font);
  void close_font_files();
  // Window helpers.
  bool start_failed(const char* step);
  bool no_display(const std::string& why);
  void output_size(int& w, int& h) const;  // the window's pixels, whatever the render target
  SDL_Rect letterbox_rect() const;
  void present_to_window_surface();
  void present_with_renderer();
  void open_controller();
  void set_window_icon();
  // Display (sdl_display.cpp).
  bool handle_display_event(const SDL_Event& ev);  // true when the event was the display's
  void toggle_fullscreen();
  void switch_scaling();
  void update_cursor();
  void prepare_hidden_cursor();
  void choose_vsync();
  void check_vsync_pacing();
  void add_controller_database();
  std::string screenshot_folder() const;
  void take_user_screenshot();
  // Shows one of the platform's notes: its game text, in the player's
  // language, then `detail` (a path) as it is.
  void show_note(std::string_view text, const std::string& detail = {});
  std::string note_words(std::string_view text);
  void draw_note();
  bool draw_note_on(SDL_Surface* out);  // true when a note was drawn

  bool headless_;
  bool initialised_ = false;
  bool closing_ = false;
  std::string start_problem_;
  bool visible_ = false;
  bool focused_ = true;  // until the window manager says the focus went elsewhere
  std::string title_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;     // the 640x480 picture, window drawn by a renderer
  SDL_Surface* offscreen_ = nullptr;  // the 640x480 picture, headless or window drawn in software
  // Without a graphics device the picture is drawn in software into
  // offscreen_ and scaled by our own code straight into the window's pixels:
  // SDL's software renderer spends several times as long (and allocates a
  // frame-sized picture every frame) for the same smooth scaling.
  bool window_surface_ = false;
  PictureScaler scaler_;
  SDL_Surface* scaled_ = nullptr;  // the scaled picture, for a window whose pixels are not 32-bit RGB
  SDL_Surface* shown_on_ = nullptr;  // the window's pixels last drawn into, and where the picture went
  int shown_w_ = 0;
  int shown_h_ = 0;
  SDL_Rect shown_rect_{};
  bool whole_window_ = true;  // the borders and the note need drawing and sending again
  bool audio_open_ = false;
  SDL_GameController* controller_ = nullptr;
  bool drawing_ = true;  // false while a run without a window draws frames nobody sees
  bool presented_ = false;     // a frame has been shown
  bool icon_pending_ = false;  // the window's icon is set after the first frame

  // Display.
  // display_ (Platform's) holds the scaling and the windowed size, kept while full screen.
  Uint32 last_mouse_move_ = 0;
  bool cursor_shown_ = true;
  SDL_Texture* note_ = nullptr;  // a short message on the window, e.g. after a screenshot
  SDL_Surface* note_text_ = nullptr;  // the same, for a window drawn in software
  int note_w_ = 0;
  int note_h_ = 0;
  Uint32 note_until_ = 0;

  BlendMode blend_ = BlendMode::none;
  int blend_param_ = 255;
  SDL_Color bright_{255, 255, 255, 255};

  std::vector<Image> images_;
  std::vector<Sound> sounds_;
  std::vector<Font> fonts_;
  Font default_font_;   // the first face the game asked for, at the kit's default size
  std::vector<std::pair<std::string, TTF_Font*>> note_fonts_;  // by face, for notes in another face
  NoteWording note_wording_;
  std::unordered_map<std::string, CachedText> text_cache_;
  std::string text_key_;  // reused for every lookup, so drawing text allocates nothing
  std::vector<FontFile> font_files_;
  std::thread font_setup_;  // fontconfig's start-up, begun by init()
  Mix_Music* current_music_ = nullptr;  // the track the music stream plays
  int music_level_ = kFullSoundLevel;   // the player's levels over every volume
  int effects_level_ = kFullSoundLevel;
  RunTimes run_times_;

  std::array<int, 256> dik_to_sdl_{};
  // The physical keys of each action's logical input, from the player's
  // bindings; empty until bindings are given (then dik_to_sdl_ answers).
  std::array<std::array<SDL_Scancode, kKeysPerAction>, kActionCount> bound_{};
  bool bindings_set_ = false;
  std::string pressed_key_;  // the last key pressed, for binding by pressing
  PadBindings pad_bindings_;
  int buttons_seen_ = 0;     // the controller's own buttons at the last take_pressed_button()
  int controller_bits();     // the controller's own bits, before the bindings
  bool mouse_clicked_ = false;
  int virtual_ms_ = 0;

  // Pacing on the display: a renderer that waits for the refresh, on a
  // display refreshing 60 times a second, paces the frames by itself.
  bool vsync_ = false;          // the renderer waits for the display's refresh
  bool vsync_paces_ = false;    // ... at 60 Hz, and presents really wait
  bool vsync_wanted_ = true;    // false while a replay is watched faster than play
  long long vsync_check_start_ns_ = -1;
  int vsync_check_presents_ = 0;

  // Asynchronous loading.
  bool async_ = false;
  bool bulk_loading_ = false;  // loads issued asynchronously are not all finished yet
  std::vector<std::unique_ptr<LoadJob>> jobs_;  // issued, not yet finished
  std::deque<LoadJob*> queue_;                  // waiting for a loader thread
  std::mutex mutex_;
  std::condition_variable wake_;      // work for the loader threads
  std::condition_variable progress_;  // a load has finished
  int finished_ = 0;                  // loads finished and not yet collected
  std::vector<std::thread> loaders_;
  bool stop_loader_ = false;
};

}  // namespace petrica
