#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>

#include "platform/sdl/sdl_platform.h"

namespace petrica {
namespace {
constexpr size_t kTextCacheLimit = 512;  // rendered strings kept as textures
constexpr int kDefaultFontSize = 16;
}  // namespace

std::string SdlPlatform::find_font_file(std::string_view face) {
  // Each face the game asks for is looked up through fontconfig. The game's
  // Japanese face needs Japanese coverage; where it is missing, IPA Gothic
  // stands in: its half-width letters and spaces are half a square wide,
  // which the menus' spaced-out cursor markers are measured for. Any other
  // face is the English one, and a face covering English stands in for it.
  std::string file;
  if (font_setup_.joinable()) font_setup_.join();
  if (!FcInit()) return file;
  const std::string query = face == kJapaneseFace ? std::string(face) + ",IPAGothic:lang=ja" : std::string(face) + ":lang=en";
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
  if (!pattern) return file;
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match) {
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

// Every size and style of a face reads from one file: it is looked up once,
// mapped into memory once.
TTF_Font* SdlPlatform::open_font(std::string_view face, int size) {
  FontFile* found = nullptr;
  for (FontFile& ff : font_files_) {
    if (ff.face == face) found = &ff;
  }
  if (!found) {
    FontFile& ff = font_files_.emplace_back();
    found = &ff;
    ff.face = std::string(face);
    ff.path = find_font_file(face);
    const int fd = ff.path.empty() ? -1 : open(ff.path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd >= 0 && fstat(fd, &st) == 0 && st.st_size > 0) {
      void* bytes = mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (bytes != MAP_FAILED) {
        ff.bytes = bytes;
        ff.size = static_cast<size_t>(st.st_size);
      }
    }
    if (fd >= 0) close(fd);
  }
  if (!found->bytes) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(found->bytes, static_cast<int>(found->size));
  return rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
}

void SdlPlatform::close_font_files() {
  for (FontFile& ff : font_files_) {
    if (ff.bytes) munmap(ff.bytes, ff.size);
  }
  font_files_.clear();
}

int SdlPlatform::create_font(std::string_view face, int size, int /*thickness*/, int style) {
  Font f;
  f.face_name = std::string(face);
  f.size = size;
  f.antialiased = style == kFontEdgedAntialiased;
  if (default_font_.face_name.empty()) {
    default_font_.face_name = f.face_name;
    default_font_.size = kDefaultFontSize;
    default_font_.antialiased = true;
  }
  fonts_.push_back(f);
  return static_cast<int>(fonts_.size()) - 1;
}

// The font behind a handle (-2 the default one), opened on its first use.
const SdlPlatform::Font* SdlPlatform::opened_font(int font) {
  Font* f = nullptr;
  if (font == -2) {
    f = &default_font_;
    if (f->face_name.empty()) f->face_name = "sans";
    f->size = kDefaultFontSize;
    f->antialiased = true;
  } else if (font >= 0 && font < static_cast<int>(fonts_.size())) {
    f = &fonts_[font];
  }
  if (!f) return nullptr;
  if (!f->opened) {
    f->opened = true;
    f->face = open_font(f->face_name, f->size);
    // The kit's default font draws plain; the game's fonts have a black edge.
    if (f->face && font != -2) {
      f->edge = open_font(f->face_name, f->size);
      if (f->edge) TTF_SetFontOutline(f->edge, 1);
    }
  }
  return f->face ? f : nullptr;
}

const SdlPlatform::CachedText* SdlPlatform::text_texture(std::string_view text, Color color,
                                                         int font) {
  const Font* f = opened_font(font);
  if (!f || text.empty()) return nullptr;
  // The key: font, colour and text, built in a reused buffer.
  std::string& key = text_key_;
  key.clear();
  char number[16];
  for (int part : {font, int{color.r}, int{color.g}, int{color.b}}) {
    const auto end = std::to_chars(number, number + sizeof number, part).ptr;
    key.append(number, end);
    key += ':';
  }
  key.append(text);
  if (auto it = text_cache_.find(key); it != text_cache_.end()) return &it->second;
  if (text_cache_.size() >= kTextCacheLimit) {
    for (auto& [k, t] : text_cache_) SDL_DestroyTexture(t.texture);
    text_cache_.clear();
  }
  const std::string str(text);
  const SDL_Color fg{color.r, color.g, color.b, 255};
  const SDL_Color black{0, 0, 0, 255};
  auto render = [&](TTF_Font* ttf, SDL_Color c) {
    SDL_Surface* s = f->antialiased ? TTF_RenderUTF8_Blended(ttf, str.c_str(), c)
                                    : TTF_RenderUTF8_Solid(ttf, str.c_str(), c);
    if (!s) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
  };
  SDL_Surface* body = render(f->face, fg);
  if (!body) return nullptr;
  SDL_Surface* out = body;
  if (f->edge) {
    // Edged text: the black outline first, the body on top of it.
    SDL_Surface* edge = render(f->edge, black);
    if (edge) {
      SDL_Rect at{1, 1, body->w, body->h};
      SDL_SetSurfaceBlendMode(body, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(body, nullptr, edge, &at);
      SDL_FreeSurface(body);
      out = edge;
    }
  }
  CachedText t;
  t.texture = SDL_CreateTextureFromSurface(renderer_, out);
  t.w = out->w;
  t.h = out->h;
  SDL_FreeSurface(out);
  if (!t.texture) return nullptr;
  return &text_cache_.emplace(key, t).first->second;
}

void SdlPlatform::draw_text(int x, int y, std::string_view text, Color color, int font) {
  if (skip_drawing()) return;
  const CachedText* t = text_texture(text, color, font);
  if (!t) return;
  const bool edged = font >= 0 && fonts_[font].edge;
  int alpha = 255;
  if (blend_ == BlendMode::alpha || blend_ == BlendMode::add) alpha = blend_param_;
  SDL_SetTextureBlendMode(t->texture, blend_ == BlendMode::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(t->texture, bright_.r, bright_.g, bright_.b);
  SDL_SetTextureAlphaMod(t->texture, static_cast<Uint8>(alpha));
  const SDL_Rect dst{edged ? x - 1 : x, edged ? y - 1 : y, t->w, t->h};
  SDL_RenderCopy(renderer_, t->texture, nullptr, &dst);
}

int SdlPlatform::text_width(std::string_view text, int font) {
  const Font* f = font >= 0 ? opened_font(font) : nullptr;
  if (!f) return 0;
  int w = 0;
  int h = 0;
  std::string& str = text_key_;
  str.assign(text);
  if (TTF_SizeUTF8(f->face, str.c_str(), &w, &h) != 0) return 0;
  return w;
}

void SdlPlatform::draw_text_default(int x, int y, std::string_view text, Color color) {
  if (skip_drawing()) return;
  draw_text(x, y, text, color, -2);
}

}  // namespace petrica
