// Reads the text score format. A score is a list of statements, one a line,
// with `#` starting a comment (when it begins a word; `c#` is C sharp):
//
//   title Meadow theme        tempo 150          meter 4/4
//   loop                      mono               level -16
//   level -16 lufs            (integrated loudness by EBU R128, true peak held
//                              under -1 dBTP; plain `level` is the synthesiser's
//                              own measure, kept for the short effects)
//   section verse 16 -3 0     (name, bars, then the dynamics in dB: every note
//                              starting in it is that much louder or softer,
//                              gliding from the first gain to the optional
//                              second; sections follow one another from the
//                              start and together last exactly the piece)
//   echo 0.75 0.3 0.25        (delay in beats, feedback, mix)
//   fade 4                    (one-shot pieces: fade out over the last beats)
//   include "kit.inc"         (another file's statements, path relative to this one)
//
//   instrument lead           (settings one a line, then `end`)
//     like OTHER  wave pulse|square|triangle|saw|sine|noise|metal|fm|pluck
//     duty D  adsr A D S R  volume V  pan P  cutoff HZ [HZ_END SECONDS]
//     resonance R  sweep SEMITONES SECONDS  bend SEMITONES_PER_SECOND
//     vibrato RATE CENTS [DELAY]  arp STEP_SECONDS OFFSET...  detune CENTS
//     fm RATIO INDEX [DECAY]  damping D  echo SEND  pitch MIDI (fixed, for drums)
//   end
//
//   pattern verse ... end     (a named stretch of notes, used as $verse)
//   track melody lead ... end (a voice playing instrument `lead`)
//
// Inside patterns and tracks, MML-like words:
//   c d e f g a b   notes; `+` or `#` sharpens, `-` flattens; then a length
//   r               rest          l8   default length (1 whole .. 96, dots ok)
//   c4. c8^32       dotted, tied  o4   octave (o4 a is 440 Hz)   < >  octave down/up
//   {c e g}4        a chord: the notes start together (octave moves stay inside)
//   v80             velocity %    q6   gate: notes sound 6/8 of their length
//   k-2             transpose     @name  change instrument
//   [ ... ]3        repeat; `[ a : b ]2` skips b on the last time through
//   $name           play a pattern   |  bar line, checked against the meter
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "score.h"

namespace synth {

// Thrown for any fault in a score, with a "file:line: what" message.
class ScoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a score file; includes are found relative to it.
Score read_score_file(const std::string& path);

// Reads a score held in memory; `file_name` names it in messages and is the
// base for includes.
Score parse_score(std::string_view text, const std::string& file_name);

}  // namespace synth
