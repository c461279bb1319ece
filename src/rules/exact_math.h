// The game's own sine, cosine and arctangent. The C libraries round these
// functions each their own way, so a run that calls theirs can part from
// the same run on another machine by the last bit of a speed, and a replay
// stops clearing there. These are made of additions, multiplications,
// divisions and square roots alone, which IEEE 754 rounds the same way
// everywhere, so every compiler and library gives the same bits (the build
// keeps the compiler from fusing a multiply and an add).
//
// The double forms are within a unit in the last place. The float forms are
// the double ones rounded once, so they are the correctly rounded value
// unless that lies within about a billionth of a float's last place of a
// point halfway between two floats. Arguments of any size are reduced
// exactly (with enough bits of 2/pi for the largest double).
#pragma once

namespace petrica {

float exact_sin(float x);
float exact_cos(float x);
double exact_sin(double x);
double exact_cos(double x);
// The angle of the point (x, y) in radians, -pi..pi, with the signs of zeros
// and the infinities as C's atan2 has them.
float exact_atan2(float y, float x);

}  // namespace petrica
