#include "platform/sdl/sdl_platform.h"

#include <SDL_image.h>
#include <fontconfig/fontconfig.h>
#include <malloc.h>
#include <signal.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/small_files.h"
#include "rules/sizes.h"
#include "platform/sdl/sdl_scancodes.h"

namespace petrica {
namespace {

// Whether the machine has a graphics device. Without one, OpenGL is drawn by
// a software rasteriser that costs several times the CPU and memory of SDL's
// own software renderer for a 640x480 picture, and seconds of start-up.
bool set_in_environment(const char* name) {
  const char* v = std::getenv(name);
  return v && *v;
}

// The display SDL is about to open, as the player would name it.
std::string display_tried() {
  auto value = [](const char* name) -> std::string {
    const char* v = std::getenv(name);
    return v && *v ? v : "";
  };
  std::string tried;
  if (const std::string w = value("WAYLAND_DISPLAY"); !w.empty()) tried = "WAYLAND_DISPLAY=" + w;
  if (const std::string x = value("DISPLAY"); !x.empty()) tried += (tried.empty() ? "" : ", ") + ("DISPLAY=" + x);
  if (const std::string d = value("SDL_VIDEODRIVER"); !d.empty()) {
    tried += (tried.empty() ? "" : ", ") + ("SDL_VIDEODRIVER=" + d);
  }
  return tried;
}

// SDL's stand-ins for a display: they show nothing to anyone.
bool invisible_video_driver(const char* name) {
  return name && (std::string_view(name) == "offscreen" || std::string_view(name) == "dummy");
}

bool have_graphics_device() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
}

}  // namespace

SdlPlatform::SdlPlatform(bool headless) : headless_(headless) {
  dik_to_sdl_ = dik_to_sdl_table();
  // Decoded pictures are large and live only until their texture exists:
  // blocks this size and up go straight back to the system when freed,
  // rather than the allocator raising its threshold and keeping them.
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);  // (raised while the loading screen runs, sdl_loading.cpp)
  // Without a window nobody sees a frame unless the run asks for its picture.
  drawing_ = !headless;
  if (const char* path = std::getenv("PETRICA_RUN_TIMES")) run_times_.path = path;
}

SdlPlatform::~SdlPlatform() { shutdown(); }

void SdlPlatform::set_window_title(std::string_view title) {
  title_ = std::string(title);
  if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlPlatform::set_window_visible(bool visible) {
  visible_ = visible;
  if (!window_) return;
  if (visible) {
    SDL_ShowWindow(window_);
  } else {
    SDL_HideWindow(window_);
  }
}

// Which step of start-up failed and SDL's reason, for the game's message.
bool SdlPlatform::start_failed(const char* step) {
  start_problem_ = std::string(step) + " failed: " + SDL_GetError() + "; check the graphics driver, or run the game with --headless";
  return false;
}

// A window that cannot be opened: one line naming the display tried.
bool SdlPlatform::no_display(const std::string& why) {
  start_problem_ = why + "; start the game from a desktop session, or run it with --headless";
  return false;
}

bool SdlPlatform::init() {
  if (initialised_) return true;
  // Fontconfig reads its configuration and caches while SDL connects to the
  // display; the first font waits for it (find_font_file).
  if (font_files_.empty() && !font_setup_.joinable()) font_setup_ = std::thread([] { FcInit(); });
  if (headless_) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return start_failed("SDL_Init");
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!offscreen_) return start_failed("SDL_CreateRGBSurface");
    renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    if (!renderer_) return start_failed("SDL_CreateSoftwareRenderer");
  } else {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Without a graphics device draw in software and scale straight into the
    // window's shared-memory picture; SDL_RENDER_DRIVER in the environment
    // still chooses a renderer of its own (software too, if it names that).
    const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
    window_surface_ = driver ? SDL_strcasecmp(driver, "software") == 0 : !have_graphics_device();
    if (window_surface_) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Without a display SDL would fall back to drawing off screen, and the
    // game would run where nobody can see it.
    const std::string tried = display_tried();
    if (tried.empty()) return no_display("no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // Only the kind of display named is tried: SDL would otherwise go on to
    // the others after it fails, each saying so on stderr.
    if (!set_in_environment("SDL_VIDEODRIVER")) {
      const bool x = set_in_environment("DISPLAY");
      if (x != set_in_environment("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, x ? "x11" : "wayland");
    }
    // SDL reads SDL_GAMECONTROLLERCONFIG itself; a database beside the data adds to it.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
      return no_display("cannot open the window on the display " + tried + ": " + SDL_GetError());
    }
    // Nor is the input method started: no text events, no candidate window.
    SDL_StopTextInput();
    const char* video = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (invisible_video_driver(video) && !(asked && SDL_strcasecmp(asked, video) == 0)) {
      SDL_Quit();
      return no_display("cannot open the window on the display " + tried + ": only SDL's " + video +
                        " stand-in answered");
    }
    add_controller_database();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!visible_) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               display_.window_w, display_.window_h, flags);
    if (!window_) return start_failed("SDL_CreateWindow");
    SDL_SetWindowMinimumSize(window_, kMinWindowW, kMinWindowH);
    SDL_SetWindowMaximumSize(window_, kMaxWindowW, kMaxWindowH);
    if (window_surface_) {
      offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!offscreen_) return start_failed("SDL_CreateRGBSurface");
      // Shown and saved as it is, like a renderer's picture copied without blending.
      SDL_SetSurfaceBlendMode(offscreen_, SDL_BLENDMODE_NONE);
      renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
      if (!renderer_) return start_failed("SDL_CreateSoftwareRenderer");
    } else {
      renderer_ = SDL_CreateRenderer(window_, -1,
                                     SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
      if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
      if (!renderer_) return start_failed("SDL_CreateRenderer");
      choose_vsync();
      target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                  kScreenW, kScreenH);
      if (!target_) return start_failed("SDL_CreateTexture");
      SDL_SetRenderTarget(renderer_, target_);
    }
    prepare_hidden_cursor();
    last_mouse_move_ = SDL_GetTicks();
    // The icon is read after the first frame is shown (present()).
    icon_pending_ = true;
    open_controller();
  }
  if (IMG_Init(IMG_INIT_PNG) == 0) return start_failed("IMG_Init");
  if (TTF_Init() != 0) return start_failed("TTF_Init");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
    audio_open_ = true;
    Mix_AllocateChannels(128);
    // The MP3 decoder is set up here, once, before loader threads use it.
    Mix_Init(MIX_INIT_MP3);
  } else if (!headless_) {
    // A machine without a sound device still plays, silently.
    std::fprintf(stderr, "petrica: no sound: %s\n", SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  initialised_ = true;
  return true;
}

void SdlPlatform::shutdown() {
  write_run_times();
  stop_loaders();
  if (font_setup_.joinable()) font_setup_.join();
  for (auto& [key, t] : text_cache_) SDL_DestroyTexture(t.texture);
  text_cache_.clear();
  for (Image& img : images_) {
    if (img.inverted) SDL_DestroyTexture(img.inverted);
    if (img.parent < 0 && img.texture) SDL_DestroyTexture(img.texture);
  }
  images_.clear();
  if (audio_open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  current_music_ = nullptr;
  for (Sound& s : sounds_) {
    if (!s.owns_data) continue;
    if (s.chunk) Mix_FreeChunk(s.chunk);
    if (s.music) Mix_FreeMusic(s.music);
  }
  sounds_.clear();
  for (Font& f : fonts_) {
    if (f.face) TTF_CloseFont(f.face);
    if (f.edge) TTF_CloseFont(f.edge);
  }
  fonts_.clear();
  if (default_font_.face) TTF_CloseFont(default_font_.face);
  default_font_ = {};
  for (auto& [face, font] : note_fonts_) {
    if (font) TTF_CloseFont(font);
  }
  note_fonts_.clear();
  close_font_files();
  if (!initialised_) {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    renderer_ = nullptr;
    window_ = nullptr;
    offscreen_ = nullptr;
    return;
  }
  if (audio_open_) {
    Mix_CloseAudio();
    Mix_Quit();
  }
  audio_open_ = false;
  if (note_) SDL_DestroyTexture(note_);
  note_ = nullptr;
  if (note_text_) SDL_FreeSurface(note_text_);
  note_text_ = nullptr;
  if (scaled_) SDL_FreeSurface(scaled_);
  scaled_ = nullptr;
  shown_on_ = nullptr;
  if (controller_) SDL_GameControllerClose(controller_);
  controller_ = nullptr;
  if (target_) SDL_DestroyTexture(target_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (offscreen_) SDL_FreeSurface(offscreen_);
  target_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  offscreen_ = nullptr;
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  initialised_ = false;
}

int SdlPlatform::set_fullscreen(bool fullscreen) {
  if (!window_) return headless_ ? 0 : -1;
  return SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlPlatform::process_messages() {
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        closing_ = true;
        break;
      case SDL_MOUSEMOTION:
        handle_display_event(ev);
        break;
      case SDL_KEYDOWN:
        if (!handle_display_event(ev) && !ev.key.repeat) pressed_key_ = SDL_GetKeyName(ev.key.keysym.sym);
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (ev.button.button == SDL_BUTTON_LEFT) mouse_clicked_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) focused_ = false;
        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focused_ = true;
        // Shown again, moved or resized: the borders are sent again too.
        whole_window_ = true;
        break;
      case SDL_CONTROLLERDEVICEADDED:
        if (!controller_) open_controller();
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        if (controller_ && !SDL_GameControllerGetAttached(controller_)) {
          SDL_GameControllerClose(controller_);
          controller_ = nullptr;
          open_controller();
        }
        break;
      default:
        break;
    }
  }
  return !closing_;
}

void SdlPlatform::clear_screen() {
  if (skip_drawing()) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlPlatform::present() {
  // The first frame shows at once; later ones while loading wait a moment for progress.
  if (presented_) wait_for_load_progress();
  presented_ = true;
  collect_finished_loads();
  if (!run_times_.path.empty()) note_present();
  if (headless_) return;
  if (window_surface_) {
    present_to_window_surface();
  } else {
    present_with_renderer();
  }
  update_cursor();
  if (icon_pending_) {
    icon_pending_ = false;
    set_window_icon();
  }
}

void SdlPlatform::present_with_renderer() {
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect dst = letterbox_rect();
  const bool whole = dst.w % kScreenW == 0 && dst.h % kScreenH == 0;
  SDL_SetTextureScaleMode(target_, whole ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(target_, 255, 255, 255);
  SDL_SetTextureAlphaMod(target_, 255);
  SDL_RenderCopy(renderer_, target_, nullptr, &dst);
  draw_note();
  SDL_RenderPresent(renderer_);
  check_vsync_pacing();
  SDL_SetRenderTarget(renderer_, target_);
}

// SDL's game-controller database beside the data, when there is one. Read
// like every other file of ours, so a pipe or a device in its place cannot
// hang the start.
void SdlPlatform::add_controller_database() {
  constexpr const char* kFile = "gamecontrollerdb.txt";
  constexpr std::size_t kMaxBytes = 8u << 20;  // SDL's own database is about half a megabyte
  std::string why;
  int system_error = 0;
  const auto bytes = read_small_file(kFile, kMaxBytes, &why, &system_error);
  if (!bytes) {
    if (system_error != ENOENT) std::fprintf(stderr, "petrica: ignoring %s: %s\n", kFile, why.c_str());
    return;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (!rw || SDL_GameControllerAddMappingsFromRW(rw, 1) < 0) {
    std::fprintf(stderr, "petrica: ignoring %s: %s\n", kFile, SDL_GetError());
    SDL_ClearError();
  }
}

int SdlPlatform::ticks_ms() {
  if (headless_) return virtual_ms_;
  return static_cast<int>(SDL_GetTicks());
}

void SdlPlatform::sleep_ms(int ms) {
  if (ms <= 0) return;
  if (headless_) {
    virtual_ms_ += ms;
    return;
  }
  SDL_Delay(static_cast<Uint32>(ms));
}

std::optional<std::vector<uint8_t>> SdlPlatform::read_file(std::string_view path, std::string* error) {
  return read_small_file(local_path(path), kMaxDataFileBytes, error);
}

int SdlPlatform::message_box(std::string_view text, int style) {
  // The caller has said it on stderr already; without a window there is no box.
  const std::string msg(text);
  if (headless_) return style == kBoxQuestion ? kAnswerNo : kAnswerOk;
  // SDL turns SIGTERM and SIGINT into a quit event, which nobody reads while
  // the box waits: for the box's time they end the process as usual.
  struct sigaction quiet {};
  quiet.sa_handler = SIG_DFL;
  sigemptyset(&quiet.sa_mask);
  struct sigaction old_term {}, old_int {};
  sigaction(SIGTERM, &quiet, &old_term);
  sigaction(SIGINT, &quiet, &old_int);
  struct RestoreSignals {
    struct sigaction term, intr;
    ~RestoreSignals() {
      sigaction(SIGTERM, &term, nullptr);
      sigaction(SIGINT, &intr, nullptr);
    }
  } restore{old_term, old_int};
  SDL_MessageBoxData data{};
  data.title = title_.c_str();
  data.message = msg.c_str();
  data.window = window_ && visible_ ? window_ : nullptr;
  if (style == kBoxQuestion) {
    static const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAnswerNo, "いいえ"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAnswerYes, "はい"},
    };
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.numbuttons = 2;
    data.buttons = buttons;
  } else {
    static const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kAnswerOk,
         "OK"},
    };
    data.flags = SDL_MESSAGEBOX_ERROR;
    data.numbuttons = 1;
    data.buttons = buttons;
  }
  int answer = -1;
  if (SDL_ShowMessageBox(&data, &answer) != 0) {
    // No way to show a box (no display): stderr said it.
    return style == kBoxQuestion ? kAnswerNo : kAnswerOk;
  }
  if (answer < 0) answer = style == kBoxQuestion ? kAnswerNo : kAnswerOk;
  return answer;
}

bool SdlPlatform::open_document(std::string_view path) {
  // Without a window nobody is there to read it, and nothing outside the game is started.
  if (headless_) return false;
  // A file URL with every byte outside the unreserved set escaped, so the
  // path can never be read as anything but a path.
  std::string cwd;
  if (char* c = realpath(".", nullptr)) {
    cwd = c;
    free(c);
  }
  std::string abs = local_path(path);
  if (abs.empty() || abs[0] != '/') abs = cwd + "/" + abs;
  std::string url = "file://";
  static const char* hex = "0123456789ABCDEF";
  for (unsigned char c : abs) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  std::ifstream probe(abs);
  if (!probe) return false;
  return SDL_OpenURL(url.c_str()) == 0;
}

namespace {

// An SDL stream that only grows a buffer in memory: a PNG is made whole
// there first, so the file on the disk is written in one piece or not at all.
SDL_RWops* open_memory_sink(std::vector<uint8_t>& bytes) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  rw->type = SDL_RWOPS_UNKNOWN;
  rw->hidden.unknown.data1 = &bytes;
  rw->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
  };
  rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
    // Only "where am I" can be answered: the stream always writes at its end.
    const auto size = static_cast<Sint64>(static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1)->size());
    if (offset == 0 && whence != RW_SEEK_SET) return size;
    if (whence == RW_SEEK_SET && offset == size) return size;
    return SDL_SetError("a picture in memory cannot seek");
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto* out = static_cast<std::vector<uint8_t>*>(self->hidden.unknown.data1);
    const auto* p = static_cast<const uint8_t*>(data);
    out->insert(out->end(), p, p + size * count);
    return count;
  };
  rw->close = [](SDL_RWops* self) -> int {
    SDL_FreeRW(self);
    return 0;
  };
  return rw;
}

}  // namespace

bool SdlPlatform::save_screenshot(std::string_view png_path, std::string* error) {
  const std::string path(png_path);
  auto failed = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return failed(SDL_GetError());
  bool ok = true;
  if (offscreen_) {
    SDL_BlitSurface(offscreen_, nullptr, s, nullptr);
  } else {
    SDL_SetRenderTarget(renderer_, target_);
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  }
  if (ok) {
    // The picture is opaque; drop whatever alpha the drawing left behind.
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < kScreenW * kScreenH; ++i) px[i] |= 0xFF000000u;
  }
  if (!ok) {
    const std::string why = SDL_GetError();
    SDL_FreeSurface(s);
    return failed(why);
  }
  std::vector<uint8_t> png;
  SDL_RWops* sink = open_memory_sink(png);
  ok = sink && IMG_SavePNG_RW(s, sink, 1) == 0;
  SDL_FreeSurface(s);
  if (!ok) return failed(SDL_GetError());
  std::string why;
  if (!write_small_file(path, png, &why)) return failed(why);
  return true;
}

void SdlPlatform::set_window_icon() {
  // The hero's face from the first walk frame of the figure sheet.
  SDL_Surface* sheet = IMG_Load("Data/texture/my_chara.png");
  if (!sheet) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
  if (icon) {
    SDL_Rect src{0, 0, 32, 32};
    SDL_SetSurfaceBlendMode(sheet, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(sheet, &src, icon, nullptr);
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  SDL_FreeSurface(sheet);
}

}  // namespace petrica
