#!/usr/bin/env python3
"""Prints the constants of src/rules/exact_math.cpp: the bits of 2/pi, pi
and pi/2 split into two doubles, and the Taylor coefficients 1/k!, all from
integer arithmetic (pi by Machin's formula), so nothing here trusts a float
library."""
from fractions import Fraction
from math import factorial

BITS = 1600


def arctan_inverse(x, bits):
    """arctan(1/x) * 2^bits, rounded down."""
    one = 1 << bits
    total = term = one // x
    n, sign = 1, -1
    while term:
        term //= x * x
        total += sign * (term // (2 * n + 1))
        sign, n = -sign, n + 1
    return total


guard = 32
pi_scaled = 4 * (4 * arctan_inverse(5, BITS + guard) - arctan_inverse(239, BITS + guard))  # pi * 2^(BITS+guard)
pi = Fraction(pi_scaled, 1 << (BITS + guard))


def split(value):
    hi = float(value)
    lo = float(value - Fraction(hi))
    return hi, lo


words = 40
two_over_pi = (2 << (2 * (BITS + guard))) // pi_scaled >> guard  # 2/pi * 2^BITS
top = two_over_pi >> (BITS - 32 * words)
print("// The bits of 2/pi after the binary point, 32 to a word, most significant first.")
print("constexpr uint32_t kTwoOverPi[%d] = {" % words)
hexes = ["0x%08X" % ((top >> (32 * (words - 1 - i))) & 0xFFFFFFFF) for i in range(words)]
for i in range(0, words, 6):
    print("    " + ", ".join(hexes[i:i + 6]) + ",")
print("};")
for name, value in (("kPi", pi), ("kHalfPi", pi / 2)):
    hi, lo = split(value)
    print("constexpr double %sHi = %s;" % (name, hi.hex()))
    print("constexpr double %sLo = %s;" % (name, lo.hex()))
for name, value in (("kQuarterPi", pi / 4), ("kThreeQuarterPi", 3 * pi / 4)):
    print("constexpr double %s = %s;" % (name, float(value).hex()))
for k in range(3, 19):
    c = Fraction((-1) ** (k // 2), factorial(k))
    print("constexpr double kSineCosineTerm%d = %s;  // %s1/%d!" % (k, float(c).hex(), "-" if c < 0 else "", k))
for k in range(3, 28, 2):
    c = Fraction((-1) ** (k // 2), k)
    print("constexpr double kAtanTerm%d = %s;  // %s1/%d" % (k, float(c).hex(), "-" if c < 0 else "", k))
