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
#include "platform/pictures_folder.h"
#include "platform/display_choice.h"
#include "platform/small_files.h"
#include "rules/sizes.h"

namespace petrica {
namespace {

constexpr Uint32 kCursorIdleMs = 2000;  // ms without movement before the cursor hides
constexpr Uint32 kNoteMs = 1000;        // ms a note stays on screen
constexpr int kNoteMargin = 8;          // px from the window's corner
constexpr int kNoteFontSize = 16;       // px, the size of the kit's default font
constexpr int kNoteShade = 160;         // opacity 0..255 of the dark box behind a note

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
  // A window manager may make it larger than asked: what is kept reads back.
  display_.window_w = std::clamp(display_.window_w, kMinWindowW, kMaxWindowW);
  display_.window_h = std::clamp(display_.window_h, kMinWindowH, kMaxWindowH);
  return display_;
}

// While the 640x480 picture is the render target, SDL answers the output
// size with the picture's own; the window's is asked with no target set.
void SdlPlatform::output_size(int& w, int& h) const {
  w = kScreenW;
  h = kScreenH;
  if (window_surface_) {
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  } else if (renderer_) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    if (target) SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (target) SDL_SetRenderTarget(renderer_, target);
  }
}

SDL_Rect SdlPlatform::letterbox_rect() const {
  int w = kScreenW;
  int h = kScreenH;
  output_size(w, h);
  return letterbox_for(display_.scaling, w, h);
}

// The picture scaled by our own code into the window's pixels; only the
// picture's rectangle is sent to the display, unless the borders or a note
// need drawing too.
void SdlPlatform::present_to_window_surface() {
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (!out) return;
  const SDL_Rect dst = letterbox_for(display_.scaling, out->w, out->h);
  if (out != shown_on_ || out->w != shown_w_ || out->h != shown_h_ || !SDL_RectEquals(&dst, &shown_rect_)) {
    whole_window_ = true;
  }
  shown_on_ = out;
  shown_w_ = out->w;
  shown_h_ = out->h;
  shown_rect_ = dst;
  scaler_.prepare(kScreenW, kScreenH, dst.w, dst.h);
  const auto* picture = static_cast<const uint32_t*>(offscreen_->pixels);
  // Our pixels' layout (ARGB, 32 bits) is also the usual window's (xRGB).
  const SDL_PixelFormat* f = out->format;
  const bool direct = f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u && f->Gmask == 0x0000FF00u &&
                      f->Bmask == 0x000000FFu;
  if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return;
  if (direct) {
    auto* at = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + dst.y * out->pitch + dst.x * 4);
    scaler_.scale(picture, offscreen_->pitch, at, out->pitch);
  }
  if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  if (!direct) {
    // Any other window format: scale into a picture of ours, and let SDL convert it.
    if (!scaled_ || scaled_->w != dst.w || scaled_->h != dst.h) {
      if (scaled_) SDL_FreeSurface(scaled_);
      scaled_ = SDL_CreateRGBSurfaceWithFormat(0, dst.w, dst.h, 32, SDL_PIXELFORMAT_ARGB8888);
      if (!scaled_) return;
      SDL_SetSurfaceBlendMode(scaled_, SDL_BLENDMODE_NONE);
    }
    scaler_.scale(picture, offscreen_->pitch, static_cast<uint32_t*>(scaled_->pixels), scaled_->pitch);
    SDL_Rect to = dst;
    SDL_BlitSurface(scaled_, nullptr, out, &to);
  }
  if (whole_window_) {
    const Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
    const SDL_Rect borders[] = {
        {0, 0, out->w, dst.y},
        {0, dst.y + dst.h, out->w, out->h - dst.y - dst.h},
        {0, dst.y, dst.x, dst.h},
        {dst.x + dst.w, dst.y, out->w - dst.x - dst.w, dst.h},
    };
    for (const SDL_Rect& r : borders) {
      if (r.w > 0 && r.h > 0) SDL_FillRect(out, &r, black);
    }
  }
  const bool note = draw_note_on(out);
  if (whole_window_ || note) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, &dst, 1);
  }
  // Where a note was drawn the next frame draws the borders again.
  whole_window_ = note;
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
  output_size(w, h);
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
  return choose_pictures_folder(pictures_search_of_process()).value_or("");
}

void SdlPlatform::take_user_screenshot() {
  namespace fs = std::filesystem;
  const std::string folder = screenshot_folder();
  std::error_code ec;
  if (folder.empty() || (fs::create_directories(folder, ec), !fs::is_directory(folder, ec))) {
    std::fprintf(stderr, "petrica: cannot make the screenshot folder %s: %s\n", folder.c_str(),
                 folder.empty() ? "HOME is not set" : ec.message().c_str());
    if (folder.empty()) {
      show_note("スクリーンショットを保存できませんでした", ": " + note_words("HOME がありません"));
    } else {
      show_note("スクリーンショットを保存できませんでした", ": " + folder);
    }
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
    // The whole path: the player learns which folder to look in.
    show_note("スクリーンショットを保存しました", ": " + file.string());
  } else {
    std::fprintf(stderr, "petrica: cannot write the screenshot %s: %s\n", file.c_str(), why.c_str());
    show_note("スクリーンショットを保存できませんでした");
  }
}

std::string SdlPlatform::note_words(std::string_view text) {
  return note_wording_ ? note_wording_(text).text : std::string(text);
}

void SdlPlatform::show_note(std::string_view text, const std::string& detail) {
  if (note_) SDL_DestroyTexture(note_);
  note_ = nullptr;
  if (note_text_) SDL_FreeSurface(note_text_);
  note_text_ = nullptr;
  const std::string shown = note_words(text) + detail;
  // The face of the whole note: a path with Japanese in it ("~/画像") keeps the Japanese face.
  const std::string face_name = note_wording_ ? note_wording_(shown).face : std::string();
  TTF_Font* face = nullptr;
  if (face_name.empty() || face_name == default_font_.face_name) {
    const Font* f = opened_font(-2);
    face = f ? f->face : nullptr;
  } else {
    for (const auto& [name, font] : note_fonts_) {
      if (name == face_name) face = font;
    }
    if (!face) face = note_fonts_.emplace_back(face_name, open_font(face_name, kNoteFontSize)).second;
  }
  if (!face || !renderer_) return;
  SDL_Surface* s = TTF_RenderUTF8_Blended(face, shown.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return;
  note_w_ = s->w;
  note_h_ = s->h;
  if (window_surface_) {
    note_text_ = s;
  } else {
    note_ = SDL_CreateTextureFromSurface(renderer_, s);
    SDL_FreeSurface(s);
  }
  note_until_ = SDL_GetTicks() + kNoteMs;
}

bool SdlPlatform::draw_note_on(SDL_Surface* out) {
  if (!note_text_) return false;
  if (SDL_TICKS_PASSED(SDL_GetTicks(), note_until_)) {
    SDL_FreeSurface(note_text_);
    note_text_ = nullptr;
    return false;
  }
  // The same dark box as the renderer's, drawn by hand: black at 160 of 255.
  SDL_Rect back{kNoteMargin - 4, kNoteMargin - 2, note_w_ + 8, note_h_ + 4};
  SDL_Rect whole{0, 0, out->w, out->h};
  if (out->format->BytesPerPixel == 4 && SDL_IntersectRect(&back, &whole, &back) &&
      (!SDL_MUSTLOCK(out) || SDL_LockSurface(out) == 0)) {
    for (int y = back.y; y < back.y + back.h; ++y) {
      auto* px = reinterpret_cast<uint8_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch) + back.x * 4;
      for (int i = 0; i < back.w * 4; ++i) px[i] = static_cast<uint8_t>(px[i] * (255 - kNoteShade) / 255);
    }
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
  }
  SDL_Rect dst{kNoteMargin, kNoteMargin, note_w_, note_h_};
  SDL_BlitSurface(note_text_, nullptr, out, &dst);
  return true;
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
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, kNoteShade);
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
