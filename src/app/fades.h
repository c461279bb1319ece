// The 86-frame fades to and from black around every scene change.
#pragma once

namespace petrica {

struct Game;

// The live scene as the fades draw it, without the overlay.
void draw_scene_frame(Game& game, bool fading_out);
void fade_out(Game& game);
void fade_in(Game& game);

// Overlay parameters of the fades, frame by frame.
inline constexpr int kFadeOutStart = 1;
inline constexpr int kFadeInStart = 255;
inline constexpr int kFadeStep = 3;

}  // namespace petrica
