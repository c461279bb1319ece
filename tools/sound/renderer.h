// Turns a score into sound. A looping score comes out exactly one loop long
// and periodic: the notes and echoes that ring past the loop's end are
// folded back onto its start, just as they would sound on the next time
// round, so the end runs straight into the beginning.
#pragma once

#include <cstdint>
#include <vector>

#include "audio.h"
#include "score.h"

namespace synth {

// The raw mix: notes placed, panned and echoed, before any mastering.
Audio render_mix(const Score& score);

// The finished sound: the mix brought to the score's loudness and limited.
Audio render_score(const Score& score);

// The finished sound coded as the game's MP3 (stereo at 128 kbit/s, mono
// at 96), its true peak held under -1 dBTP. The coding takes a few tenths
// of a LU off (it drops the weakest detail): a score whose level is in LUFS
// is first coded quickly on trial, and when that misses the level by more
// than 0.1 LU the mix is mastered again aiming that much the other way.
// `coded` receives the sound that was coded.
std::vector<uint8_t> render_mp3(const Score& score, Audio& coded);

}  // namespace synth
