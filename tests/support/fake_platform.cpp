/*
 * Stands in for a real platform by recording calls instead of carrying them out. Draw calls
 * collect in `frame` with the blend and brightness in force at that moment, and present() can keep
 * a copy of the list. Loads hand out indexes into vectors as handles, and in asynchronous mode a
 * load's state depends on how many presents have passed, so a test moves loading forward by
 * presenting frames. Virtual time also advances with each present, by frame_cost_ms.
 */
#include "support/fake_platform.h"

#include <algorithm>

namespace petrica::test {

bool FakePlatform::process_messages() {
  ++message_pumps;
  // False means the window is closing. With close_after_messages = 3, calls 1 to 3 return true and
  // the fourth returns false; a negative value never closes.
  return close_after_messages < 0 || message_pumps <= close_after_messages;
}

void FakePlatform::present() {
  ++presents;
  now_ms += frame_cost_ms;
  // The list is copied, not moved or cleared; clear_screen() empties it. Long runs can turn
  // keep_frames off to avoid storing each frame.
  if (keep_frames) presented_frames.push_back(frame);
}

// The pending check comes first, so a load that will fail still looks pending until its time is
// up.
int FakePlatform::state_of(const Loaded& l) const {
  if (presents < l.ready_at_present) return kLoadPending;
  return l.fails ? kLoadFailed : kLoadReady;
}

// A missing file is refused at once with -1 in synchronous mode. In asynchronous mode it gets a
// normal handle and image_state() reports the failure later. With 10 presents so far and
// load_frames = 3, the load finishes at present 13. The path is logged even when the load fails.
int FakePlatform::load_image(std::string_view path) {
  const std::string p(path);
  loaded_images.push_back(p);
  const bool fails = missing_files.count(p) > 0;
  if (!async_ && fails) return -1;
  images_.push_back({p, async_ ? presents + load_frames : 0, fails});
  return static_cast<int>(images_.size()) - 1;
}

// The part's rectangle is ignored. The new handle copies the source's record, so it becomes ready,
// or fails, together with its source.
int FakePlatform::derive_image(int image, int, int, int, int) {
  if (image < 0 || image >= static_cast<int>(images_.size())) return -1;
  images_.push_back(images_[image]);
  return static_cast<int>(images_.size()) - 1;
}

int FakePlatform::load_sound(std::string_view path, int voices) {
  const std::string p(path);
  loaded_sounds.emplace_back(p, voices);
  const bool fails = missing_files.count(p) > 0;
  if (!async_ && fails) return -1;
  sounds_.push_back({p, async_ ? presents + load_frames : 0, fails});
  return static_cast<int>(sounds_.size()) - 1;
}

int FakePlatform::duplicate_sound(int sound, int voices) {
  if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return -1;
  // Only the log entry is marked as a copy; the stored record keeps the original path and load
  // state.
  loaded_sounds.emplace_back(sounds_[sound].path + " (copy)", voices);
  sounds_.push_back(sounds_[sound]);
  return static_cast<int>(sounds_.size()) - 1;
}

int FakePlatform::pending_loads() {
  int n = 0;
  // The comparison adds 1 for each load still pending.
  for (const Loaded& l : images_) n += state_of(l) == kLoadPending;
  for (const Loaded& l : sounds_) n += state_of(l) == kLoadPending;
  return n;
}

int FakePlatform::image_state(int image) {
  // A handle outside the list, including the -1 from a refused load, reads as failed instead of
  // indexing out of bounds.
  if (image < 0 || image >= static_cast<int>(images_.size())) return kLoadFailed;
  return state_of(images_[image]);
}

int FakePlatform::sound_state(int sound) {
  if (sound < 0 || sound >= static_cast<int>(sounds_.size())) return kLoadFailed;
  return state_of(sounds_[sound]);
}

// Each draw method starts from this record, so blend and brightness are fixed when the call is
// made, and setting them later leaves recorded calls unchanged.
DrawCall FakePlatform::base_call(CallKind kind) const {
  DrawCall c;
  c.kind = kind;
  c.blend = blend_;
  c.blend_param = blend_param_;
  c.bright_r = bright_[0];
  c.bright_g = bright_[1];
  c.bright_b = bright_[2];
  return c;
}

void FakePlatform::draw_image(float x, float y, int image, bool transparent) {
  DrawCall c = base_call(CallKind::image);
  c.handle = image;
  c.x = x;
  c.y = y;
  c.transparent = transparent;
  frame.push_back(c);
}

void FakePlatform::draw_image_part(float x, float y, int src_x, int src_y, int w, int h, int image,
                                   bool transparent, bool mirrored) {
  DrawCall c = base_call(CallKind::image_part);
  c.handle = image;
  c.x = x;
  c.y = y;
  c.src_x = src_x;
  c.src_y = src_y;
  c.w = w;
  c.h = h;
  c.transparent = transparent;
  c.mirrored = mirrored;
  frame.push_back(c);
}

void FakePlatform::draw_image_rotated(float cx, float cy, double scale, double angle, int image,
                                      bool transparent, bool mirrored) {
  DrawCall c = base_call(CallKind::image_rotated);
  c.handle = image;
  c.x = cx;
  c.y = cy;
  c.scale = scale;
  c.angle = angle;
  c.transparent = transparent;
  c.mirrored = mirrored;
  frame.push_back(c);
}

void FakePlatform::draw_box(int x1, int y1, int x2, int y2, Color color, bool filled) {
  DrawCall c = base_call(CallKind::box);
  // The first corner shares the float fields used by images, while the second stays in integers.
  c.x = static_cast<float>(x1);
  c.y = static_cast<float>(y1);
  c.x2 = x2;
  c.y2 = y2;
  c.color = color;
  c.filled = filled;
  frame.push_back(c);
}

void FakePlatform::set_blend(BlendMode mode, int param) {
  blend_ = mode;
  // Kept within 0..255, so 300 is recorded as 255 and -5 as 0. Brightness below is stored as
  // given.
  blend_param_ = std::clamp(param, 0, 255);
}

void FakePlatform::set_draw_bright(int r, int g, int b) {
  bright_[0] = r;
  bright_[1] = g;
  bright_[2] = b;
}

int FakePlatform::create_font(std::string_view face, int size, int, int style) {
  // The thickness is not recorded. Each call adds an entry, so asking twice for the same font
  // gives two handles.
  fonts.emplace_back(std::string(face), size, style);
  return static_cast<int>(fonts.size()) - 1;
}

void FakePlatform::draw_text(int x, int y, std::string_view text, Color color, int font) {
  DrawCall c = base_call(CallKind::text);
  c.handle = font;
  c.x = static_cast<float>(x);
  c.y = static_cast<float>(y);
  c.text = std::string(text);
  c.color = color;
  frame.push_back(c);
}

void FakePlatform::draw_text_default(int x, int y, std::string_view text, Color color) {
  // No font is passed, so handle keeps its default of -1.
  DrawCall c = base_call(CallKind::text_default);
  c.x = static_cast<float>(x);
  c.y = static_cast<float>(y);
  c.text = std::string(text);
  c.color = color;
  frame.push_back(c);
}

std::optional<std::vector<uint8_t>> FakePlatform::read_file(std::string_view path, std::string* error) {
  auto it = files.find(local_path(path));
  if (it == files.end()) {
    if (error) *error = "No such file or directory";
    return std::nullopt;
  }
  // Hands back a copy, so the caller can change the bytes without altering the stored file.
  return it->second;
}

int FakePlatform::message_box(std::string_view text, int style) {
  boxes.push_back({std::string(text), style, visible});
  // Boxes that ask nothing leave the queued answers alone. A question takes the next answer, or
  // yes once the queue is empty.
  if (style != kBoxQuestion) return kAnswerOk;
  if (box_answers.empty()) return kAnswerYes;
  const int a = box_answers.front();
  box_answers.pop_front();
  return a;
}

std::vector<DrawCall> FakePlatform::calls_of(CallKind kind) const {
  std::vector<DrawCall> out;
  // Looks only at the current frame; earlier ones are in presented_frames.
  for (const DrawCall& c : frame) {
    if (c.kind == kind) out.push_back(c);
  }
  return out;
}

int FakePlatform::played(int handle) const {
  // Counts over the whole life of the platform. A duplicated sound has its own handle, so its
  // plays are not added to the original's.
  return static_cast<int>(std::count_if(sound_calls.begin(), sound_calls.end(), [&](const SoundCall& c) {
    return c.op == SoundOp::play && c.handle == handle;
  }));
}

}  // namespace petrica::test
