// The window as a desktop player expects it: Alt+Enter and F11 switch full
// screen at any time, the picture scales to any size (sharp whole-number
// steps or filling the screen with its shape kept, F10 switches), the mouse
// cursor hides when it is not wanted, F12 takes a screenshot. The window's
// size and the scaling choice are the game's to keep (display_choice()).
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <sstream>

#include "platform/sdl/sdl_platform.h"
#include "platform/display_choice.h"
#include "platform/small_files.h"

namespace petrica {
namespace {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
constexpr Uint32 kCursorIdleMs = 2000;  // ms without movement before the cursor hides
constexpr Uint32 kNoteMs = 1000;        // ms a note stays on screen
constexpr int kNoteMargin = 8;          // px from the window's corner

}  // namespace

SDL_Rect letterbox_for(Scaling scaling, int w, int h) {
  SDL_Rect r;
  if (!fills_output(scaling, w, h)) {
    const int whole = std::min(w / kScreenW, h / kScreenH);
    r.w = kScreenW * whole;
    r.h = kScreenH * whole;
  } else {
    const double s = std::min(double(w) / kScreenW, double(h) / kScreenH);
    r.w = std::max(1, int(kScreenW * s));
    r.h = std::max(1, int(kScreenH * s));
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

DisplayChoice SdlPlatform::display_choice() {
  if (window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
    SDL_GetWindowSize(window_, &display_.window_w, &display_.window_h);
  }
  return display_;
}

// While the 640x480 picture is the render target, SDL answers the output
// size with the picture's own; the window's is asked with no target set.
void SdlPlatform::window_output_size(int& w, int& h) const {
  w = kScreenW;
  h = kScreenH;
  if (!renderer_) return;
  SDL_Texture* target = SDL_GetRenderTarget(renderer_);
  if (target) SDL_SetRenderTarget(renderer_, nullptr);
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (target) SDL_SetRenderTarget(renderer_, target);
}

SDL_Rect SdlPlatform::letterbox_rect() const {
  int w = kScreenW;
  int h = kScreenH;
  window_output_size(w, h);
  return letterbox_for(display_.scaling, w, h);
}

void SdlPlatform::toggle_fullscreen() {
  if (!window_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  if (!full) SDL_GetWindowSize(window_, &display_.window_w, &display_.window_h);
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    std::fprintf(stderr, "petrica: cannot switch full screen: %s\n", SDL_GetError());
    return;
  }
  if (full) SDL_SetWindowSize(window_, display_.window_w, display_.window_h);
  update_cursor();
}

void SdlPlatform::switch_scaling() {
  int w = kScreenW;
  int h = kScreenH;
  window_output_size(w, h);
  display_.scaling = next_scaling(display_.scaling, w, h);
  show_note(display_.scaling == Scaling::fill ? "拡大: 画面いっぱい" : "拡大: 整数倍（くっきり）");
}

void SdlPlatform::update_cursor() {
  if (!window_) return;
  const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  const bool show = !full && SDL_GetTicks() - last_mouse_move_ < kCursorIdleMs;
  if (show != cursor_shown_) {
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    cursor_shown_ = show;
  }
}

std::string SdlPlatform::screenshot_folder() const {
  namespace fs = std::filesystem;
  if (const char* pics = std::getenv("XDG_PICTURES_DIR"); pics && *pics && pics[0] == '/') return pics;
  const char* home = std::getenv("HOME");
  if (!home || !*home) return {};
  return (fs::path(home) / "Pictures" / "petrica").string();
}

void SdlPlatform::take_user_screenshot() {
  namespace fs = std::filesystem;
  const std::string folder = screenshot_folder();
  std::error_code ec;
  if (folder.empty() || (fs::create_directories(folder, ec), !fs::is_directory(folder, ec))) {
    show_note("スクリーンショットを保存できませんでした");
    return;
  }
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", &local);
  fs::path file = fs::path(folder) / ("petrica_" + std::string(stamp) + ".png");
  for (int n = 2; fs::exists(file, ec); ++n) {
    file = fs::path(folder) / ("petrica_" + std::string(stamp) + "_" + std::to_string(n) + ".png");
  }
  std::string why;
  if (save_screenshot(file.string(), &why)) {
    show_note("スクリーンショットを保存しました: " + file.filename().string());
  } else {
    std::fprintf(stderr, "petrica: cannot write the screenshot %s: %s\n", file.c_str(), why.c_str());
    show_note("スクリーンショットを保存できませんでした");
  }
}

void SdlPlatform::show_note(const std::string& text) {
  if (note_) SDL_DestroyTexture(note_);
  note_ = nullptr;
  TTF_Font* face = default_font_.face;
  if (!face || !renderer_) return;
  SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return;
  note_ = SDL_CreateTextureFromSurface(renderer_, s);
  note_w_ = s->w;
  note_h_ = s->h;
  SDL_FreeSurface(s);
  note_until_ = SDL_GetTicks() + kNoteMs;
}

void SdlPlatform::draw_note() {
  if (!note_) return;
  if (SDL_TICKS_PASSED(SDL_GetTicks(), note_until_)) {
    SDL_DestroyTexture(note_);
    note_ = nullptr;
    return;
  }
  // On the window itself, outside the game's picture, so screenshots stay clean.
  const SDL_Rect back{kNoteMargin - 4, kNoteMargin - 2, note_w_ + 8, note_h_ + 4};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 160);
  SDL_RenderFillRect(renderer_, &back);
  const SDL_Rect dst{kNoteMargin, kNoteMargin, note_w_, note_h_};
  SDL_RenderCopy(renderer_, note_, nullptr, &dst);
}

bool SdlPlatform::handle_display_event(const SDL_Event& ev) {
  switch (ev.type) {
    case SDL_MOUSEMOTION:
      last_mouse_move_ = SDL_GetTicks();
      return true;
    case SDL_KEYDOWN: {
      if (ev.key.repeat) return false;
      const SDL_Keycode k = ev.key.keysym.sym;
      const bool alt = (ev.key.keysym.mod & KMOD_ALT) != 0;
      if (k == SDLK_F11 || (alt && (k == SDLK_RETURN || k == SDLK_KP_ENTER))) {
        toggle_fullscreen();
        return true;
      }
      if (k == SDLK_F10) {
        switch_scaling();
        return true;
      }
      if (k == SDLK_F12) {
        take_user_screenshot();
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace petrica
