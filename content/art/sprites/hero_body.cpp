// The hero: a small girl in a red hood with a yellow pom-pom and scarf, a blue
// dress and brown boots. The fire look turns the hood orange with a flame for
// a pom-pom and flames licking up the dress; the suit look is a teal diving
// suit with a glass helmet and an air tank.
#include <cmath>

#include "canvas.h"
#include "hero_paint.h"

namespace sprites {
namespace {

// The boot seam patch and the tank strap pass 0 in place of this width, so that no dark line
// crosses the shape they lie on.
constexpr double kInkW = 1.2;

// The palettes below fill these fields by position, and every field has the same type, so a
// reordered or inserted colour would still compile and tint the wrong part. The trim colour has a
// different job in each look: the hem band for plain, the outer flames for fire and the belt for
// the suit.
struct Palette {
  uint32_t hood, hood_shade, hood_inner;
  uint32_t scarf, scarf_shade;
  uint32_t dress, dress_shade, trim;
  uint32_t legs, legs_shade;
  uint32_t boot, boot_shade;
  uint32_t hand, hand_shade;
};

constexpr uint32_t kSkin = 0xffdcc0;
constexpr uint32_t kSkinShade = 0xf2ad8d;
constexpr uint32_t kHair = 0x8a4b2a;
constexpr uint32_t kHairShade = 0x62321f;
constexpr uint32_t kBlush = 0xff7f9a;
constexpr uint32_t kBrass = 0xf5bb3c;
constexpr uint32_t kBrassShade = 0xc7861f;

constexpr Palette kPlain{0xe8413c, 0xb02a3a, 0x6e1a33, 0xffd23f, 0xe39a1c, 0x3f8ef0, 0x2b5fc2,
                         0xcfeaff, 0xfff3e2, 0xd8c0ab, 0x74412c, 0x4d2820, kSkin, kSkinShade};
constexpr Palette kFire{0xff8c1a, 0xe0521c, 0x8c2418, 0xffe24a, 0xff9c1c, 0xe8363a, 0xa61f3a,
                        0xffd23f, 0xfff3e2, 0xd8c0ab, 0x7a2a1f, 0x521a17, kSkin, kSkinShade};
// Legs repeat the dress colours so that the suit reads as one piece, and hands repeat the boot
// colours so that they read as gloves.
constexpr Palette kSuit{0x2ab3a6, 0x1b7f86, 0x1b7f86, 0x2f6fd6, 0x224fa8, 0x2ab3a6, 0x1b7f86,
                        0x2d3f8a, 0x2ab3a6, 0x1b7f86, 0x2d3f8a, 0x1e2a63, 0x2d3f8a, 0x1e2a63};

// Limbs on the far side of the body are a little darker.
uint32_t far_side(uint32_t c) { return mix(c, kInk, 0.22); }

// A t of 0 gives a and 1 gives b, so the order of the points matters: the boot shaft is measured
// up from the ankle, the puffed sleeve down from the shoulder. t is not clamped.
Pt lerp(Pt a, Pt b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// Strokes a shape's edge again after details have been filled inside it. A stroke straddles its
// path, so a detail that reaches the edge covers the inner half of the first ink line. Saving and
// restoring keeps the colour, width and join from leaking into later drawing.
void outline(cairo_t* cr, const PathFn& path, double width = kInkW) {
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Starting a new sub-path stops cairo from joining the previous point to the arc with a line. It
// does not clear the current path, so a direct caller needs the path to be empty already, as it is
// after a plain fill or stroke.
void circle(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

// Builds the leg from the top layer of clothing outwards: stocking, boot shaft, foot, then a patch
// over the join. The far flag darkens the colours for depth; heavy thickens everything for the
// diving suit.
void paint_leg(cairo_t* cr, const HeroLeg& leg, const Palette& pal, bool far, bool heavy) {
  const uint32_t legs = far ? far_side(pal.legs) : pal.legs;
  const uint32_t boot = far ? far_side(pal.boot) : pal.boot;
  const uint32_t boot_shade = far ? far_side(pal.boot_shade) : pal.boot_shade;
  limb(cr, {leg.hip, leg.knee, leg.ankle}, heavy ? 4.6 : 4.0, legs, kInkW);
  // Boot shaft, then the foot.
  const Pt shaft = lerp(leg.ankle, leg.knee, heavy ? 0.45 : 0.32);
  // The shaft covers the lower part of the shin. With the 7.6 long shin of hero_pose.cpp, 0.32
  // gives about 2.4 units and the suit's 0.45 about 3.4.
  limb(cr, {shaft, leg.ankle}, heavy ? 5.4 : 4.8, boot, kInkW);
  // The centre, radii and turn are the ones sole_y in hero_pose.cpp uses to stand the figure on
  // the ground. Change the foot's shape here alone and the boots will float or sink.
  const Pt c = boot_centre(leg);
  const double grow = heavy ? 1.08 : 1.0;
  shaded(
      cr,
      [&](cairo_t* k) {
        // Translating before rotating turns the ellipse about its own centre. The restore drops
        // the transform but not the path, because cairo fixes points in device space as they are
        // added.
        cairo_save(k);
        cairo_translate(k, c.x, c.y);
        cairo_rotate(k, leg.foot_turn);
        art::ellipse(k, 0, 0, kBootRx * grow, kBootRy * grow);
        cairo_restore(k);
      },
      boot, boot_shade, -0.9, -0.9, kInkW);
  // Cover the seam between shaft and foot.
  limb(cr, {shaft, lerp(shaft, leg.ankle, 0.9)}, heavy ? 5.4 : 4.8, boot, 0);
}

// Draws the whole arm as one limb, then lays the sleeve and the hand over its two ends. In the
// suit the sleeve is lighter than the body, so the body's main colour serves as its shade.
void paint_arm(cairo_t* cr, const HeroArm& arm, const Palette& pal, bool far, bool suit) {
  // The suit's sleeves are a lighter teal so the arm reads against the body.
  const uint32_t arm_rgb = suit ? 0x5fd6c6 : kSkin;
  const uint32_t skin = far ? far_side(arm_rgb) : arm_rgb;
  const uint32_t sleeve_rgb = suit ? 0x5fd6c6 : pal.dress;
  const uint32_t sleeve_shade_rgb = suit ? pal.dress : pal.dress_shade;
  const uint32_t sleeve = far ? far_side(sleeve_rgb) : sleeve_rgb;
  const uint32_t sleeve_shade = far ? far_side(sleeve_shade_rgb) : sleeve_shade_rgb;
  const uint32_t hand = far ? far_side(pal.hand) : pal.hand;
  const uint32_t hand_shade = far ? far_side(pal.hand_shade) : pal.hand_shade;
  limb(cr, {arm.shoulder, arm.elbow, arm.hand}, 3.2, skin, kInkW);
  // Puffed sleeve at the shoulder.
  const Pt puff = lerp(arm.shoulder, arm.elbow, 0.3);
  shaded(cr, [&](cairo_t* k) { circle(k, puff.x, puff.y, suit ? 2.4 : 2.9); }, sleeve, sleeve_shade,
         -0.8, -0.8, kInkW);
  shaded(cr, [&](cairo_t* k) { circle(k, arm.hand.x, arm.hand.y, suit ? 2.2 : 1.95); }, hand,
         hand_shade, -0.6, -0.6, kInkW);
}

// The dress (or the suit's body), flaring towards the hem; the back corner
// flutters with the run.
PathFn body_path(const HeroPose& p, bool suit) {
  // The pose is captured by reference, so the returned path must not outlive it; paint_body uses
  // it up within its own call.
  return [&p, suit](cairo_t* cr) {
    // The pose's joints and head already include lift, but heights written as fixed cell
    // coordinates, as here, must add it once themselves or the part would stay put while the
    // figure bobs.
    const double y0 = 27.0 + p.lift;
    const double y1 = (suit ? 46.0 : 47.2) + p.lift;
    const double front = suit ? 9.6 : 7.6;
    // The figure faces -x, so the back is the larger x. As flap is a sine, the dress corner moves
    // between 24.7 and 26.1, while the suit stays at 23.4.
    const double back = (suit ? 23.4 : 25.4) + (suit ? 0 : 0.7 * p.flap);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 11.6, y0);
    cairo_line_to(cr, 21.0, y0);
    cairo_curve_to(cr, 22.6, y0 + 6, 24.0, y1 - 8, back, y1 - 1.0);
    cairo_curve_to(cr, back - 3, y1 + 1.6, front + 3, y1 + 1.6, front, y1 - 0.6);
    cairo_curve_to(cr, 9.0, y1 - 8, 10.4, y0 + 5, 11.6, y0);
    cairo_close_path(cr);
  };
}

void paint_body(cairo_t* cr, const HeroPose& p, const Palette& pal, HeroLook look) {
  const bool suit = look == HeroLook::suit;
  const PathFn body = body_path(p, suit);
  shaded(cr, body, pal.dress, pal.dress_shade, -2.2, -1.2, kInkW);
  // Must match y1 in body_path, or the band and flames will drift away from the hem.
  const double y1 = (suit ? 46.0 : 47.2) + p.lift;
  if (look == HeroLook::plain) {
    // A pale band along the hem.
    fill_inside(cr, body, [&](cairo_t* k) { cairo_rectangle(k, 0, y1 - 2.6, 32, 6); }, pal.trim);
  } else if (look == HeroLook::fire) {
    // Flames licking up from the hem.
    fill_inside(
        cr, body,
        [&](cairo_t* k) {
          // Roots stand at x 8, 12.4, 16.8, 21.2 and 25.6, just below the hem so that their bases
          // are cut off by the body shape. Even flames are taller (8.5 against 6.0). Doubling the
          // phase gives two whole flickers per run cycle, so the animation loops without a jump.
          for (int i = 0; i < 5; ++i) {
            const double h = (i % 2 ? 6.0 : 8.5) + 1.2 * std::sin(p.phase * 2 + i);
            flame_path(k, 8.0 + 4.4 * i, y1 + 1.5, 5.0, h, 0.8 + 0.6 * p.flap);
          }
        },
        pal.trim);
    fill_inside(
        cr, body,
        [&](cairo_t* k) {
          // Pale cores share the roots of the outer flames but keep a fixed height, so only the
          // outer tongues flicker.
          for (int i = 0; i < 5; ++i) flame_path(k, 8.0 + 4.4 * i, y1 + 1.5, 2.6, 3.6, 0.4);
        },
        0xfff6c2);
  } else {
    // Belt with a brass buckle.
    const double belt = 39.2 + p.lift;
    fill_inside(cr, body, [&](cairo_t* k) { cairo_rectangle(k, 0, belt, 32, 2.6); }, pal.trim);
    shaded(cr, [&](cairo_t* k) { art::rounded_rect(k, 11.0, belt - 0.6, 4.0, 3.8, 0.9); }, kBrass,
           kBrassShade, -0.6, -0.6, 0.9);
  }
  // Has to come after the hem, flame or belt fills, which run up to the body's edge.
  outline(cr, body);
}

void paint_scarf(cairo_t* cr, const HeroPose& p, const Palette& pal, bool fire) {
  const double y = 27.4 + p.lift;
  // The loose end streams out behind.
  shaded(
      cr,
      [&](cairo_t* k) {
        // The flap factor grows from 0 at the root to 1.4 near the tip, so the end whips while the
        // root stays fixed under the neck band painted next. The middle point at x 27.4, between
        // 28.6 and 28.4, cuts the notch in the end.
        cairo_new_sub_path(k);
        cairo_move_to(k, 19.5, y - 1.6);
        cairo_curve_to(k, 23.0, y - 1.2, 26.0, y + 0.2 + p.flap, 28.6, y + 0.4 + 1.4 * p.flap);
        cairo_line_to(k, 27.4, y + 3.0 + 1.2 * p.flap);
        cairo_line_to(k, 28.4, y + 5.2 + 1.0 * p.flap);
        cairo_curve_to(k, 25.0, y + 4.8 + p.flap, 22.0, y + 3.2, 19.5, y + 2.2);
        cairo_close_path(k);
      },
      pal.scarf, pal.scarf_shade, -0.8, -1.2, kInkW);
  limb(cr, {{11.0, y}, {21.0, y}}, 4.2, pal.scarf, kInkW);
  // The rounded rectangle retraces the band: 11.0 - 2.1 = 8.9 on the left and 21.0 + 2.1 = 23.1 on
  // the right. Its lower part is then shaded without spilling outside.
  fill_inside(
      cr, [&](cairo_t* k) { art::rounded_rect(k, 8.9, y - 2.1, 14.2, 4.2, 2.1); },
      [&](cairo_t* k) { cairo_rectangle(k, 8, y + 0.6, 16, 3); }, pal.scarf_shade);
  if (fire) {
    sparkle(cr, 14.0, y - 0.4, 1.3, 0xfff6c2);
  }
}

struct Face {
  double x;
  double y;
};

// Hair, face, eyes and cheeks; `hair_back` paints the round back of the head
// (used when there is no hood around it).
void paint_face(cairo_t* cr, const HeroPose& p, bool hair_back) {
  // The face sits forward of the head's centre and a little low, which turns the head towards the
  // way she runs. Every feature below is placed from this point.
  const Face f{p.head.x - 2.8, p.head.y + 2.0};
  const PathFn face = [f](cairo_t* k) { art::ellipse(k, f.x, f.y, 7.6, 8.2); };
  if (hair_back) {
    shaded(cr, [&](cairo_t* k) { circle(k, p.head.x + 0.6, p.head.y, 10.0); }, kHair, kHairShade,
           -1.6, -1.6, kInkW);
    // A short tuft at the back.
    shaded(
        cr,
        [&](cairo_t* k) {
          cairo_new_sub_path(k);
          cairo_move_to(k, p.head.x + 8.6, p.head.y + 2);
          cairo_curve_to(k, p.head.x + 11.5, p.head.y + 4, p.head.x + 11.0, p.head.y + 8,
                         p.head.x + 9.5, p.head.y + 9.5);
          cairo_curve_to(k, p.head.x + 8.5, p.head.y + 7.5, p.head.x + 7, p.head.y + 6,
                         p.head.x + 6, p.head.y + 5);
          cairo_close_path(k);
        },
        kHair, kHairShade, -0.6, -0.6, kInkW);
  }
  shaded(cr, face, kSkin, kSkinShade, -1.2, -1.0, kInkW);
  // Bangs with a scalloped edge and a lock down the back of the cheek.
  fill_inside(
      cr, face,
      [f](cairo_t* k) {
        // The outer corners lie well beyond the face, whose radii are 7.6 and 8.2, so the face
        // shape trims them and only the scalloped lower edge is really drawn here.
        cairo_new_sub_path(k);
        cairo_move_to(k, f.x + 9, f.y - 10);
        cairo_line_to(k, f.x + 9, f.y + 6.5);
        cairo_curve_to(k, f.x + 6.5, f.y + 5.5, f.x + 5.5, f.y + 1, f.x + 5.0, f.y - 1.2);
        cairo_curve_to(k, f.x + 4.2, f.y - 3.6, f.x + 3.2, f.y - 4.4, f.x + 2.4, f.y - 4.6);
        cairo_curve_to(k, f.x + 2.0, f.y - 3.0, f.x + 0.6, f.y - 1.8, f.x - 0.2, f.y - 1.8);
        cairo_curve_to(k, f.x - 1.0, f.y - 3.0, f.x - 2.0, f.y - 4.6, f.x - 3.0, f.y - 4.8);
        cairo_curve_to(k, f.x - 3.4, f.y - 3.4, f.x - 4.8, f.y - 2.4, f.x - 5.6, f.y - 2.4);
        cairo_curve_to(k, f.x - 6.2, f.y - 3.6, f.x - 7.0, f.y - 4.8, f.x - 8.0, f.y - 5.0);
        cairo_line_to(k, f.x - 9, f.y - 10);
        cairo_close_path(k);
      },
      kHair);
  fill_inside(
      cr, face,
      [f](cairo_t* k) {
        cairo_rectangle(k, f.x + 6.4, f.y - 6, 4, 13);
        art::ellipse(k, f.x - 2, f.y - 8.4, 8, 2.2);
      },
      kHairShade);
  // The hair fills reach the edge of the face, so its ink line is drawn again on top.
  cairo_save(cr);
  cairo_new_path(cr);
  face(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, kInkW);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Cheeks, eyes with a glint, and a small smile.
  art::ellipse(cr, f.x - 6.2, f.y + 3.9, 1.5, 0.95);
  art::ellipse(cr, f.x + 3.6, f.y + 3.9, 1.5, 0.95);
  art::set_rgb(cr, kBlush, 0.8);
  cairo_fill(cr);
  for (const double ex : {f.x - 4.5, f.x + 1.0}) {
    // The eye ahead of the face's centre is narrower, as on a head turned slightly away.
    art::ellipse(cr, ex, f.y + 1.0, ex < f.x ? 1.15 : 1.3, 2.05);
    art::set_rgb(cr, kInk);
    cairo_fill(cr);
    circle(cr, ex - 0.35, f.y + 0.2, 0.6);
    art::set_rgb(cr, 0xffffff);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  // Cairo's angles run clockwise with y pointing down, so this arc passes through the bottom of
  // the circle and curves up at both ends.
  cairo_arc(cr, f.x - 2.2, f.y + 4.4, 1.2, 0.35, M_PI - 0.35);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, 0.85);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Shared by the hood's point, the pom-pom or flame on it and the ember beside it, so that they
// sway together.
Pt hood_tip(const HeroPose& p) { return {p.head.x + 11.6, p.head.y - 9.2 + 1.0 * p.flap}; }

void paint_hooded_head(cairo_t* cr, const HeroPose& p, const Palette& pal, bool fire) {
  const Pt h = p.head;
  const double r = 12.0;
  const Pt tip = hood_tip(p);
  const PathFn hood = [h, r, tip](cairo_t* k) {
    const double a0 = -12 * M_PI / 180;
    const double a1 = 278 * M_PI / 180;
    cairo_new_sub_path(k);
    // The arc runs from -12 to 278 degrees by way of the chin, the front and the crown, leaving a
    // 70 degree gap at the upper back. The two curves fill it with the point and end exactly where
    // the arc began.
    cairo_arc(k, h.x, h.y, r, a0, a1);
    cairo_curve_to(k, h.x + 6, h.y - 13.6, h.x + 9.5, h.y - 12.5, tip.x, tip.y);
    cairo_curve_to(k, h.x + 11.6, h.y - 7.0, h.x + 12.4, h.y - 5.0, h.x + r * std::cos(a0),
                   h.y + r * std::sin(a0));
    cairo_close_path(k);
  };
  shaded(cr, hood, pal.hood, pal.hood_shade, -2.2, -2.0, kInkW);
  // The dark inside of the hood around the face.
  fill_inside(
      cr, hood, [h](cairo_t* k) { art::ellipse(k, h.x - 2.2, h.y + 2.2, 9.4, 9.6); },
      pal.hood_inner);
  // Inked before the face is painted, so that the line never crosses it.
  outline(cr, hood);
  paint_face(cr, p, false);
  // A shine on the crown of the hood.
  fill_inside(
      cr, hood, [h](cairo_t* k) { art::ellipse(k, h.x - 2.5, h.y - 9.6, 4.2, 1.3); },
      mix(pal.hood, 0xffffff, 0.45));
  if (fire) {
    // A flame instead of the pom-pom.
    const double lean = 0.8 + 1.0 * p.flap;
    // The base sits below the tip so that the flame overlaps the hood. Its lean varies from -0.2
    // to 1.8, mostly trailing backwards; the inner flame leans less.
    flame_path(cr, tip.x, tip.y + 2.2, 6.0, 7.0, lean);
    art::set_rgb(cr, 0xff7a1a);
    cairo_fill_preserve(cr);
    art::set_rgb(cr, kInk);
    cairo_set_line_width(cr, kInkW);
    cairo_stroke(cr);
    flame_path(cr, tip.x, tip.y + 2.0, 3.2, 4.6, lean * 0.7);
    art::set_rgb(cr, 0xffe24a);
    cairo_fill(cr);
  } else {
    shaded(cr, [tip](cairo_t* k) { circle(k, tip.x, tip.y, 2.5); }, pal.scarf, pal.scarf_shade,
           -0.8, -0.8, kInkW);
  }
}

void paint_helmet_head(cairo_t* cr, const HeroPose& p) {
  const Pt h = p.head;
  paint_face(cr, p, true);
  // Glass dome: a faint tint, the rim in ink and two curved highlights.
  const double r = 12.6;
  // The glass goes over the finished face so that the tint covers it. No new path is needed, as
  // the smile's stroke has just cleared the old one.
  circle(cr, h.x, h.y + 0.4, r);
  art::set_rgb(cr, 0xbff4ff, 0.28);
  cairo_fill_preserve(cr);
  art::set_rgb(cr, kInk);
  cairo_set_line_width(cr, kInkW);
  cairo_stroke(cr);
  cairo_new_path(cr);
  // Here 180 degrees is left and 270 is up, so this highlight lies at the upper left. The dot at
  // 266 degrees continues it on the same radius, and the fainter arc sits opposite, at the lower
  // right.
  cairo_arc(cr, h.x, h.y + 0.4, r - 2.2, 196 * M_PI / 180, 252 * M_PI / 180);
  art::set_rgb(cr, 0xffffff, 0.9);
  cairo_set_line_width(cr, 1.7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  circle(cr, h.x + (r - 2.2) * std::cos(266 * M_PI / 180),
         h.y + 0.4 + (r - 2.2) * std::sin(266 * M_PI / 180), 0.9);
  art::set_rgb(cr, 0xffffff, 0.9);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, h.x, h.y + 0.4, r - 1.8, 20 * M_PI / 180, 60 * M_PI / 180);
  art::set_rgb(cr, 0xffffff, 0.45);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // Brass collar with rivets.
  const double cy = h.y + 12.0;
  // Painted after the dome, whose lowest point is at h.y + 13.0; the collar spans h.y + 10.1 to
  // 13.9 and so hides the bottom of the rim.
  shaded(cr, [&](cairo_t* k) { art::rounded_rect(k, h.x - 9.5, cy - 1.9, 19, 3.8, 1.9); }, kBrass,
         kBrassShade, -0.8, -0.8, kInkW);
  for (const double dx : {-6.0, -1.5, 3.0, 7.0}) {
    circle(cr, h.x + dx, cy, 0.55);
    art::set_rgb(cr, kBrassShade);
    cairo_fill(cr);
  }
}

void paint_tank(cairo_t* cr, const HeroPose& p) {
  const double y = 28.6 + p.lift;
  // Air hose from the tank up into the back of the helmet.
  limb(cr, {{24.8, y + 0.5}, {27.6, y - 3.5}, {27.0, y - 8.5}}, 1.6, 0x9aa6c8, 0.9);
  // Covers the lower end of the hose, which starts just inside the tank's top edge.
  shaded(cr, [&](cairo_t* k) { art::rounded_rect(k, 20.4, y, 6.6, 13.5, 3.0); }, 0xffcc3a,
         0xe0931f, -1.2, -1.0, kInkW);
  limb(cr, {{21.6, y + 9.0}, {25.8, y + 9.0}}, 1.2, 0xe0931f, 0);
}

// A couple of embers rising off the fire look.
void paint_embers(cairo_t* cr, const HeroPose& p) {
  const Pt tip = hood_tip(p);
  const double t = p.phase;
  // Sines and cosines of whole multiples of the phase bring both embers back to their starting
  // points when the run cycle repeats.
  sparkle(cr, tip.x - 4.0 + std::sin(t) * 0.8, tip.y - 1.0 - 1.0 * std::cos(t), 1.4, 0xffe24a);
  sparkle(cr, 26.5 + std::cos(t * 2) * 0.8, 36.0 + p.lift - 2.0 * std::sin(t), 1.1, 0xffb43a);
}

}  // namespace

// Paints from back to front, so the order of calls decides what hides what: the body covers the
// tops of the legs, the head overlaps the scarf, and the near arm crosses everything but the
// embers. Any look other than fire or suit gets the plain colours.
void paint_hero(cairo_t* cr, const HeroPose& pose, HeroLook look) {
  const Palette& pal = look == HeroLook::fire ? kFire : look == HeroLook::suit ? kSuit : kPlain;
  const bool suit = look == HeroLook::suit;
  // Comes first because the tank is worn on the back, so the body has to cover its front edge.
  if (suit) paint_tank(cr, pose);
  paint_arm(cr, pose.far_arm, pal, true, suit);
  paint_leg(cr, pose.far_leg, pal, true, suit);
  paint_leg(cr, pose.near_leg, pal, false, suit);
  paint_body(cr, pose, pal, look);
  if (suit) {
    paint_helmet_head(cr, pose);
  } else {
    paint_scarf(cr, pose, pal, look == HeroLook::fire);
    paint_hooded_head(cr, pose, pal, look == HeroLook::fire);
  }
  paint_arm(cr, pose.near_arm, pal, false, suit);
  if (look == HeroLook::fire) paint_embers(cr, pose);
}

}  // namespace sprites
