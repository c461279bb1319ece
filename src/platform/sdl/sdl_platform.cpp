#include "platform/sdl/sdl_platform.h"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/file_reading.h"
#include "platform/sdl/sdl_scancodes.h"

namespace petrica {
namespace {
constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
}  // namespace

SdlPlatform::SdlPlatform(bool headless) : headless_(headless) {
  dik_to_sdl_ = dik_to_sdl_table();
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

bool SdlPlatform::init() {
  if (initialised_) return true;
  if (headless_) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) return false;
    offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!offscreen_) return false;
    renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
    if (!renderer_) return false;
  } else {
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
      return false;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!visible_) flags |= SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               kScreenW, kScreenH, flags);
    if (!window_) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return false;
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                kScreenW, kScreenH);
    if (!target_) return false;
    SDL_SetRenderTarget(renderer_, target_);
    set_window_icon();
    open_controller();
  }
  if (IMG_Init(IMG_INIT_PNG) == 0) return false;
  if (TTF_Init() != 0) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
      Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
    audio_open_ = true;
    Mix_AllocateChannels(128);
  } else if (!headless_) {
    // A machine without a sound device still plays, silently.
    std::fprintf(stderr, "petrica: no sound: %s\n", SDL_GetError());
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  initialised_ = true;
  return true;
}

void SdlPlatform::shutdown() {
  {
    std::lock_guard lock(mutex_);
    stop_loader_ = true;
  }
  wake_.notify_all();
  if (loader_.joinable()) loader_.join();
  for (auto& job : jobs_) {
    if (job->surface) SDL_FreeSurface(job->surface);
    if (job->chunk) Mix_FreeChunk(job->chunk);
  }
  jobs_.clear();
  queue_.clear();
  for (auto& [key, t] : text_cache_) SDL_DestroyTexture(t.texture);
  text_cache_.clear();
  for (Image& img : images_) {
    if (img.inverted) SDL_DestroyTexture(img.inverted);
    if (img.parent < 0) {
      if (img.texture) SDL_DestroyTexture(img.texture);
      if (img.surface) SDL_FreeSurface(img.surface);
    }
  }
  images_.clear();
  if (audio_open_) Mix_HaltChannel(-1);
  for (Sound& s : sounds_) {
    if (s.owns_chunk && s.chunk) Mix_FreeChunk(s.chunk);
  }
  sounds_.clear();
  for (Font& f : fonts_) {
    if (f.face) TTF_CloseFont(f.face);
    if (f.edge) TTF_CloseFont(f.edge);
  }
  fonts_.clear();
  if (default_font_.face) TTF_CloseFont(default_font_.face);
  default_font_ = {};
  if (!initialised_) {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
    renderer_ = nullptr;
    window_ = nullptr;
    offscreen_ = nullptr;
    return;
  }
  if (audio_open_) Mix_CloseAudio();
  audio_open_ = false;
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
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

SDL_Rect SdlPlatform::letterbox_rect() const {
  int w = kScreenW;
  int h = kScreenH;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  const int whole = std::min(w / kScreenW, h / kScreenH);
  SDL_Rect r;
  if (whole >= 1) {
    r.w = kScreenW * whole;
    r.h = kScreenH * whole;
  } else {
    // Smaller than the picture: shrink it, keeping its shape.
    const double s = std::min(double(w) / kScreenW, double(h) / kScreenH);
    r.w = std::max(1, int(kScreenW * s));
    r.h = std::max(1, int(kScreenH * s));
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

void SdlPlatform::present() {
  collect_finished_loads();
  if (headless_) return;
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
  SDL_RenderPresent(renderer_);
  SDL_SetRenderTarget(renderer_, target_);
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

std::optional<std::vector<uint8_t>> SdlPlatform::read_file(std::string_view path) {
  return read_whole_file(local_path(path));
}

int SdlPlatform::message_box(std::string_view text, int style) {
  const std::string msg(text);
  if (headless_) {
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), msg.c_str());
    return style == kBoxQuestion ? kAnswerNo : kAnswerOk;
  }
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
    // No way to show a box (no display): say it on stderr instead.
    std::fprintf(stderr, "%s: %s\n", title_.c_str(), msg.c_str());
    return style == kBoxQuestion ? kAnswerYes : kAnswerOk;
  }
  if (answer < 0) answer = style == kBoxQuestion ? kAnswerNo : kAnswerOk;
  return answer;
}

bool SdlPlatform::open_document(std::string_view path) {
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

bool SdlPlatform::save_screenshot(std::string_view png_path) {
  const std::string path(png_path);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return false;
  bool ok = true;
  if (headless_) {
    SDL_BlitSurface(offscreen_, nullptr, s, nullptr);
  } else {
    SDL_SetRenderTarget(renderer_, target_);
    ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0;
  }
  if (ok) {
    // The picture is opaque; drop whatever alpha the drawing left behind.
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < kScreenW * kScreenH; ++i) px[i] |= 0xFF000000u;
    ok = IMG_SavePNG(s, path.c_str()) == 0;
  }
  SDL_FreeSurface(s);
  return ok;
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
