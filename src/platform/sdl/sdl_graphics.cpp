/*
 * Draws pictures and boxes through an SDL renderer and keeps the table of images, which callers
 * address by index. A load fills its slot through finish_image, at once or when a finished
 * background load is collected; derived images are rectangles on a root image and share its
 * texture. Picture draws look the image up with image_at, and the unrotated ones try
 * copy_in_software before falling back to SDL through texture_for_draw, prepare_texture and copy.
 * The blend mode and brightness last set apply to later draws until changed.
 */
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/picture_blits.h"

#include "platform/sdl/sdl_platform.h"

namespace petrica {

// Returns null for a handle out of range and for an image still loading or failed, so the draw
// calls skip such a picture silently.
SdlPlatform::Image* SdlPlatform::image_at(int handle) {
  if (handle < 0 || handle >= static_cast<int>(images_.size())) return nullptr;
  Image& img = images_[handle];
  // An image may be derived while its root is still loading, so the state and texture copied then
  // can be stale and are refreshed at each lookup.
  if (img.parent >= 0) {
    // A derived image follows its parent's state.
    img.state = images_[img.parent].state;
    img.texture = images_[img.parent].texture;
  }
  if (img.state != kLoadReady || !img.texture) return nullptr;
  return &img;
}

// The decoded pixels live only until their texture exists.
void SdlPlatform::finish_image(int handle, SDL_Surface* surface) {
  // Takes ownership of the surface. Reached directly from a synchronous load, or from
  // collect_finished_loads on the game thread, which owns the textures.
  Image& img = images_[handle];
  if (!surface) {
    img.state = kLoadFailed;
    return;
  }
  img.rect = {0, 0, surface->w, surface->h};
  if (offscreen_ && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
    // Drawn in software: a texture whose pixels stay where SDL keeps them,
    // so the plain copies can read them (copy_in_software).
    img.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w,
                                    surface->h);
    void* pixels = nullptr;
    int pitch = 0;
    // The pixel pointer is stored only after both the upload and the lock succeed;
    // copy_in_software turns down an image without one, and SDL draws it from the texture instead.
    if (img.texture && SDL_UpdateTexture(img.texture, nullptr, surface->pixels, surface->pitch) == 0 &&
        SDL_LockTexture(img.texture, nullptr, &pixels, &pitch) == 0) {
      SDL_UnlockTexture(img.texture);
      img.pixels = static_cast<const uint32_t*>(pixels);
      img.pitch = pitch;
    }
  } else {
    img.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  }
  SDL_FreeSurface(surface);
  if (!img.texture) {
    img.state = kLoadFailed;
    return;
  }
  // Pictures placed at fractional positions are filtered, as the game's
  // high-quality drawing intends.
  SDL_SetTextureScaleMode(img.texture, SDL_ScaleModeLinear);
  img.state = kLoadReady;
}

int SdlPlatform::load_image(std::string_view path) {
  // The slot is added before loading because finish_image writes its result into it by handle. A
  // synchronous failure returns -1; an asynchronous one shows up later through image_state.
  const int handle = static_cast<int>(images_.size());
  images_.push_back(Image{});
  images_[handle].path = local_path(path);
  load_now_or_later(LoadKind::image, handle, images_[handle].path);
  if (images_[handle].state == kLoadFailed && !async_) return -1;
  return handle;
}

int SdlPlatform::derive_image(int image, int x, int y, int w, int h) {
  if (image < 0 || image >= static_cast<int>(images_.size())) return -1;
  // Parents are flattened to the root, so a derived image is never more than one step from the
  // texture's owner. Deriving at (8, 0) from an image whose rectangle starts at (32, 16) gives
  // (40, 16) on the root.
  const int root = images_[image].parent >= 0 ? images_[image].parent : image;
  const SDL_Rect& base = images_[image].rect;
  Image d;
  d.parent = root;
  d.rect = {base.x + x, base.y + y, w, h};
  d.state = images_[root].state;
  d.texture = images_[root].texture;
  images_.push_back(d);
  return static_cast<int>(images_.size()) - 1;
}

int SdlPlatform::image_state(int image) {
  // Asking for the state is also what turns finished background loads into textures, so polling
  // here moves loading forward.
  collect_finished_loads();
  if (image < 0 || image >= static_cast<int>(images_.size())) return kLoadFailed;
  const Image& img = images_[image];
  return img.parent >= 0 ? images_[img.parent].state : img.state;
}

// Picks the texture and the opacity for the current blend mode. Mode none ignores the blend
// parameter and stays at 255.
SDL_Texture* SdlPlatform::texture_for_draw(Image& img, int& alpha_out) {
  alpha_out = 255;
  switch (blend_) {
    case BlendMode::none:
      return img.texture;
    case BlendMode::alpha:
    case BlendMode::add:
      alpha_out = blend_param_;
      return img.texture;
    case BlendMode::inverse: {
      alpha_out = blend_param_;
      // The inverted copy is kept on the root, so all images derived from one sheet share it.
      Image& root = img.parent >= 0 ? images_[img.parent] : img;
      if (!root.inverted && !root.inverted_tried) {
        // Only the sheets ever drawn inverted get a copy: the file is
        // decoded again the first time.
        root.inverted_tried = true;
        // The attempt is marked before decoding, so a file that fails here is not read again at
        // every draw; the plain texture is used instead.
        SDL_Surface* inv = decode_image(root.path);
        if (inv) {
          SDL_LockSurface(inv);
          auto* px = static_cast<Uint32*>(inv->pixels);
          const int n = inv->pitch / 4 * inv->h;
          // Flips the three colour bytes and keeps alpha: 0xFF102030 becomes 0xFFEFDFCF. This
          // relies on decode_image delivering ARGB8888.
          for (int i = 0; i < n; ++i) px[i] = (px[i] & 0xFF000000u) | (~px[i] & 0x00FFFFFFu);
          SDL_UnlockSurface(inv);
          root.inverted = SDL_CreateTextureFromSurface(renderer_, inv);
          SDL_FreeSurface(inv);
        }
      }
      return root.inverted ? root.inverted : root.texture;
    }
  }
  return img.texture;
}

// Blend mode and colour modulation stick to the texture, which derived images share, so they are
// set again before each SDL draw.
void SdlPlatform::prepare_texture(SDL_Texture* tex, bool transparent) {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  if (blend_ == BlendMode::add) {
    mode = SDL_BLENDMODE_ADD;
  } else if (blend_ == BlendMode::none && !transparent) {
    mode = SDL_BLENDMODE_NONE;
  }
  SDL_SetTextureBlendMode(tex, mode);
  SDL_SetTextureColorMod(tex, bright_.r, bright_.g, bright_.b);
}

void SdlPlatform::copy(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, double angle_deg,
                       const SDL_FPoint* centre, bool mirrored) {
  const SDL_RendererFlip flip = mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  if (angle_deg == 0.0 && !mirrored) {
    SDL_RenderCopyF(renderer_, tex, &src, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, tex, &src, &dst, angle_deg, centre, flip);
  }
}

// The plain copies drawn in software, by our own blending straight into the
// picture: the same pixels SDL's software renderer makes (picture_blits.h),
// several at a time. False when the copy is not one of them (SDL draws it).
bool SdlPlatform::copy_in_software(const Image& img, const SDL_Rect& src, float x, float y, bool transparent) {
  const Image& root = img.parent >= 0 ? images_[img.parent] : img;
  // The AND of the three channels is 255 only when each of them is, so any dimming leaves the copy
  // to SDL.
  if (!root.pixels || !offscreen_ || (bright_.r & bright_.g & bright_.b) != 255) return false;
  int opacity = 255;
  if (blend_ == BlendMode::alpha) {
    opacity = blend_param_;
  } else if (blend_ != BlendMode::none) {
    return false;
  }
  const bool blended = blend_ == BlendMode::alpha || transparent;
  // Only rectangles inside the picture: SDL would scale one that is not.
  if (src.x < 0 || src.y < 0 || src.w <= 0 || src.h <= 0 || src.x + src.w > root.rect.w ||
      src.y + src.h > root.rect.h) {
    return false;
  }
  // Placed as SDL places it: the position truncated toward zero, then clipped.
  int dx = static_cast<int>(x);
  int dy = static_cast<int>(y);
  int sx = src.x;
  int sy = src.y;
  int w = src.w;
  int h = src.h;
  // A negative position moves the source start instead: x = -3.7 truncates to -3, so three source
  // columns are skipped and the width shrinks by three.
  if (dx < 0) {
    sx -= dx;
    w += dx;
    dx = 0;
  }
  if (dy < 0) {
    sy -= dy;
    h += dy;
    dy = 0;
  }
  w = std::min(w, offscreen_->w - dx);
  h = std::min(h, offscreen_->h - dy);
  // Nothing visible remains, which counts as drawn; returning false would make the caller draw it
  // again through SDL.
  if (w <= 0 || h <= 0) return true;
  // What SDL has queued goes first.
  SDL_RenderFlush(renderer_);
  // Pitches are in bytes, so the row is found with byte pointers and the column is added
  // afterwards in pixels.
  const auto* from = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(root.pixels) +
                                                       static_cast<std::ptrdiff_t>(root.pitch) * sy) + sx;
  auto* to = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(offscreen_->pixels) +
                                         static_cast<std::ptrdiff_t>(offscreen_->pitch) * dy) + dx;
  if (!blended) {
    for (int row = 0; row < h; ++row) {
      std::memcpy(reinterpret_cast<uint8_t*>(to) + static_cast<std::ptrdiff_t>(offscreen_->pitch) * row,
                  reinterpret_cast<const uint8_t*>(from) + static_cast<std::ptrdiff_t>(root.pitch) * row,
                  static_cast<std::size_t>(w) * 4);
    }
  } else if (opacity == 255) {
    blend_over(from, root.pitch, to, offscreen_->pitch, w, h);
  } else {
    blend_over_faded(from, root.pitch, to, offscreen_->pitch, w, h, opacity);
  }
  return true;
}

void SdlPlatform::draw_image(float x, float y, int image, bool transparent) {
  if (skip_drawing()) return;
  Image* img = image_at(image);
  if (!img) return;
  if (copy_in_software(*img, img->rect, x, y, transparent)) return;
  int alpha = 255;
  SDL_Texture* tex = texture_for_draw(*img, alpha);
  prepare_texture(tex, transparent);
  SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(alpha));
  const SDL_FRect dst{x, y, static_cast<float>(img->rect.w), static_cast<float>(img->rect.h)};
  copy(tex, img->rect, dst, 0.0, nullptr, false);
}

void SdlPlatform::draw_image_part(float x, float y, int src_x, int src_y, int w, int h, int image,
                                  bool transparent, bool mirrored) {
  if (skip_drawing()) return;
  Image* img = image_at(image);
  if (!img || w <= 0 || h <= 0) return;
  // The part is given relative to the image's own rectangle, which for a derived image is itself
  // offset within the root's texture.
  const SDL_Rect part{img->rect.x + src_x, img->rect.y + src_y, w, h};
  // The software path has no mirroring, so mirrored parts go to SDL.
  if (!mirrored && copy_in_software(*img, part, x, y, transparent)) return;
  int alpha = 255;
  SDL_Texture* tex = texture_for_draw(*img, alpha);
  prepare_texture(tex, transparent);
  SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(alpha));
  const SDL_Rect src{img->rect.x + src_x, img->rect.y + src_y, w, h};
  const SDL_FRect dst{x, y, static_cast<float>(w), static_cast<float>(h)};
  copy(tex, src, dst, 0.0, nullptr, mirrored);
}

void SdlPlatform::draw_image_rotated(float cx, float cy, double scale, double angle, int image,
                                     bool transparent, bool mirrored) {
  if (skip_drawing()) return;
  Image* img = image_at(image);
  if (!img) return;
  int alpha = 255;
  SDL_Texture* tex = texture_for_draw(*img, alpha);
  prepare_texture(tex, transparent);
  SDL_SetTextureAlphaMod(tex, static_cast<Uint8>(alpha));
  const float w = static_cast<float>(img->rect.w * scale);
  const float h = static_cast<float>(img->rect.h * scale);
  // The picture is centred on (cx, cy), and the pivot is relative to the destination's corner. A
  // 100 by 50 image at scale 2 around (320, 240) lands at (220, 190), 200 by 100, with its pivot
  // at (100, 50).
  const SDL_FRect dst{cx - w / 2, cy - h / 2, w, h};
  const SDL_FPoint centre{w / 2, h / 2};
  // The angle arrives in radians, while SDL takes degrees.
  copy(tex, img->rect, dst, angle * 180.0 / M_PI, &centre, mirrored);
}

void SdlPlatform::draw_box(int x1, int y1, int x2, int y2, Color color, bool filled) {
  if (skip_drawing()) return;
  // The right and bottom edges are exclusive: (10, 10) to (20, 15) covers 10 by 5 pixels, and an
  // empty or reversed box draws nothing.
  if (x2 <= x1 || y2 <= y1) return;
  Uint8 a = 255;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  if (blend_ == BlendMode::alpha || blend_ == BlendMode::inverse) {
    a = static_cast<Uint8>(blend_param_);
    mode = SDL_BLENDMODE_BLEND;
  } else if (blend_ == BlendMode::add) {
    a = static_cast<Uint8>(blend_param_);
    mode = SDL_BLENDMODE_ADD;
  }
  // Boxes have no texture to modulate, so brightness is multiplied in by hand: 200 at brightness
  // 128 gives 100.
  Uint8 r = color.r * bright_.r / 255;
  Uint8 g = color.g * bright_.g / 255;
  Uint8 b = color.b * bright_.b / 255;
  // Inversion comes after the brightness, so a darkened colour inverts to a lighter one.
  if (blend_ == BlendMode::inverse) {
    r = 255 - r;
    g = 255 - g;
    b = 255 - b;
  }
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderDrawColor(renderer_, r, g, b, a);
  const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
  if (filled) {
    SDL_RenderFillRect(renderer_, &rect);
  } else {
    SDL_RenderDrawRect(renderer_, &rect);
  }
}

void SdlPlatform::set_blend(BlendMode mode, int param) {
  blend_ = mode;
  // The clamp keeps the later casts to Uint8 from wrapping; 256 would otherwise become 0, fully
  // transparent.
  blend_param_ = std::clamp(param, 0, 255);
}

void SdlPlatform::set_draw_bright(int r, int g, int b) {
  // 255 in all three channels leaves colours unchanged and is also what copy_in_software requires.
  bright_ = {static_cast<Uint8>(std::clamp(r, 0, 255)), static_cast<Uint8>(std::clamp(g, 0, 255)),
             static_cast<Uint8>(std::clamp(b, 0, 255)), 255};
}

}  // namespace petrica
