// The window as a desktop player expects it: Alt+Enter and F11 switch full
// screen at any time, the picture scales to any size (sharp whole-number
// steps or filling the screen with its shape kept, F10 switches), the mouse
// cursor hides when it is not wanted, F12 takes a screenshot, and the window
// size and scaling choice are remembered between runs.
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
#include "platform/small_files.h"

namespace petrica {
namespace {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
constexpr Uint32 kCursorIdleMs = 2000;  // ms without movement before the cursor hides
constexpr Uint32 kNoteMs = 1000;        // ms a note stays on screen
constexpr double kFillBelow = 0.75;     // whole-number scaling using less of the height than this fills instead
constexpr int kNoteMargin = 8;          // px from the window's corner
constexpr int kNoteShade = 160;         // opacity 0..255 of the dark box behind a note
// The largest window display.txt may ask for, a 8K screen: beyond it every
// frame would take seconds to draw.
constexpr int kMaxWindowW = 7680;
constexpr int kMaxWindowH = 4320;
constexpr std::size_t kMaxSettingsBytes = 4096;  // the file holds three short lines

const char* scaling_name(SdlScaling s) {
  switch (s) {
    case SdlScaling::sharp: return "sharp";
    case SdlScaling::fill: return "fill";
    case SdlScaling::automatic: break;
  }
  return "auto";
}

}  // namespace

SDL_Rect letterbox_for(SdlScaling scaling, int w, int h) {
  const int whole = std::min(w / kScreenW, h / kScreenH);
  bool fill = scaling == SdlScaling::fill || whole < 1;
  if (scaling == SdlScaling::automatic && whole >= 1) fill = whole * kScreenH < kFillBelow * h;
  SDL_Rect r;
  if (!fill) {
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

void SdlPlatform::set_settings_file(std::string path) { settings_file_ = std::move(path); }

void SdlPlatform::load_display_settings() {
  if (settings_file_.empty()) return;
  std::string why;
  int system_error = 0;
  const auto bytes = read_small_file(settings_file_, kMaxSettingsBytes, &why, &system_error);
  if (!bytes) {
    // None yet is the first run; anything else is said and the defaults kept.
    if (system_error != ENOENT) {
      std::fprintf(stderr, "petrica: ignoring the display settings %s: %s\n", settings_file_.c_str(), why.c_str());
    }
    return;
  }
  std::istringstream in(std::string(bytes->begin(), bytes->end()));
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    if (name == "window") {
      int w = 0, h = 0;
      if (words >> w >> h && w >= 160 && h >= 120 && w <= kMaxWindowW && h <= kMaxWindowH) {
        window_w_ = w;
        window_h_ = h;
      }
    } else if (name == "scaling") {
      std::string v;
      words >> v;
      if (v == "sharp") scaling_ = SdlScaling::sharp;
      if (v == "fill") scaling_ = SdlScaling::fill;
      if (v == "auto") scaling_ = SdlScaling::automatic;
    }
  }
}

void SdlPlatform::save_display_settings() {
  if (settings_file_.empty() || !window_) return;
  if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) == 0) {
    SDL_GetWindowSize(window_, &window_w_, &window_h_);
  }
  std::ostringstream out;
  out << "# ペトリカ: the window's size and how the picture is scaled (auto, sharp or fill)\n";
  out << "window " << window_w_ << ' ' << window_h_ << '\n';
  out << "scaling " << scaling_name(scaling_) << '\n';
  std::string why;
  if (!write_small_file(settings_file_, out.str(), &why)) {
    std::fprintf(stderr, "petrica: cannot keep the display settings in %s: %s\n", settings_file_.c_str(), why.c_str());
  }
}

void SdlPlatform::output_size(int& w, int& h) const {
  w = kScreenW;
  h = kScreenH;
  if (window_surface_) {
    if (window_) SDL_GetWindowSizeInPixels(window_, &w, &h);
  } else if (renderer_) {
    SDL_GetRendererOutputSize(renderer_, &w, &h);
  }
}

SDL_Rect SdlPlatform::letterbox_rect() const {
  int w = kScreenW;
  int h = kScreenH;
  output_size(w, h);
  return letterbox_for(scaling_, w, h);
}

// The picture scaled by our own code into the window's pixels; only the
// picture's rectangle is sent to the display, unless the borders or a note
// need drawing too.
void SdlPlatform::present_to_window_surface() {
  SDL_Surface* out = SDL_GetWindowSurface(window_);
  if (!out) return;
  const SDL_Rect dst = letterbox_for(scaling_, out->w, out->h);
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
  if (!full) SDL_GetWindowSize(window_, &window_w_, &window_h_);
  if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
    std::fprintf(stderr, "petrica: cannot switch full screen: %s\n", SDL_GetError());
    return;
  }
  if (full) SDL_SetWindowSize(window_, window_w_, window_h_);
  update_cursor();
}

void SdlPlatform::switch_scaling() {
  int w = kScreenW;
  int h = kScreenH;
  output_size(w, h);
  // From whatever is showing now to the other one.
  const SDL_Rect now = letterbox_for(scaling_, w, h);
  const bool sharp_now = now.w % kScreenW == 0 && now.h % kScreenH == 0;
  scaling_ = sharp_now ? SdlScaling::fill : SdlScaling::sharp;
  show_note(sharp_now ? "拡大: 画面いっぱい" : "拡大: 整数倍（くっきり）");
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
    show_note("スクリーンショットを保存できませんでした: " + (folder.empty() ? std::string("HOME がありません") : folder));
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
    show_note("スクリーンショットを保存しました: " + file.string());
  } else {
    std::fprintf(stderr, "petrica: cannot write the screenshot %s: %s\n", file.c_str(), why.c_str());
    show_note("スクリーンショットを保存できませんでした");
  }
}

void SdlPlatform::show_note(const std::string& text) {
  if (note_) SDL_DestroyTexture(note_);
  note_ = nullptr;
  if (note_text_) SDL_FreeSurface(note_text_);
  note_text_ = nullptr;
  TTF_Font* face = default_font_.face;
  if (!face || !renderer_) return;
  SDL_Surface* s = TTF_RenderUTF8_Blended(face, text.c_str(), SDL_Color{255, 255, 255, 255});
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
