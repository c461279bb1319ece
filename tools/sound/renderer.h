// Turns a score into sound. A looping score comes out exactly one loop long
// and periodic: the notes and echoes that ring past the loop's end are
// folded back onto its start, just as they would sound on the next time
// round, so the end runs straight into the beginning.
#pragma once

#include "audio.h"
#include "score.h"

namespace synth {

// The raw mix: notes placed, panned and echoed, before any mastering.
Audio render_mix(const Score& score);

// The finished sound: the mix brought to the score's loudness and limited.
Audio render_score(const Score& score);

}  // namespace synth
