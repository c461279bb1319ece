// The in-memory form of a score: instruments, and tracks of timed notes.
// A score is read from text by score_reader.h and turned into sound by
// renderer.h. Times are kept in ticks (96 per quarter-note beat) so that
// note positions stay exact whatever the tempo.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace synth {

constexpr int ticks_per_beat = 96;
constexpr int ticks_per_whole = 4 * ticks_per_beat;

enum class Wave {
  pulse,     // rectangle with a duty cycle (0.5 is a square)
  triangle,
  saw,
  sine,
  noise,     // 15-bit shift-register noise clocked by the note's pitch
  metal,     // the short, buzzy mode of the same shift register
  fm,        // a sine carrier with one sine modulator
  pluck,     // a plucked string (Karplus-Strong)
};

struct Instrument {
  std::string name;
  Wave wave = Wave::pulse;
  double duty = 0.5;
  // Envelope, in seconds except sustain (a level 0..1).
  double attack = 0.002;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.05;
  double volume = 0.5;
  double pan = 0.0;  // -1 left .. +1 right
  // Low-pass filter: cutoff glides from cutoff_start to cutoff_end over
  // cutoff_time seconds; 0 means no filter.
  double cutoff_start = 0.0;
  double cutoff_end = 0.0;
  double cutoff_time = 0.0;
  double resonance = 0.0;  // 0 .. 0.9
  // Pitch: starts sweep_semitones away and glides to the note over
  // sweep_time; bend keeps moving it by semitones per second.
  double sweep_semitones = 0.0;
  double sweep_time = 0.0;
  double bend = 0.0;
  double vibrato_rate = 0.0;   // Hz
  double vibrato_cents = 0.0;
  double vibrato_delay = 0.0;  // seconds before the vibrato fades in
  // Chip-style arpeggio: semitone offsets cycled every arp_step seconds.
  std::vector<int> arp;
  double arp_step = 0.0;
  double detune_cents = 0.0;  // a second oscillator this far sharp; 0 = none
  double fm_ratio = 2.0;
  double fm_index = 0.0;
  double fm_decay = 0.0;        // seconds for the index to fall by e; 0 = steady
  double pluck_damping = 0.5;   // 0 rings long .. 1 dies fast
  double echo_send = 0.0;       // share of the voice sent to the echo
  double fixed_pitch = -1.0;    // drums: every note plays this MIDI pitch
  std::string file;
  int line = 0;
};

struct Note {
  int64_t start = 0;   // ticks from the start of the piece
  int64_t gate = 0;    // ticks the key is held
  double pitch = 60.0; // MIDI note number (60 is middle C, 69 is A 440 Hz)
  double velocity = 1.0;
  int instrument = 0;  // index into Score::instruments
};

struct Track {
  std::string name;
  std::vector<Note> notes;
  int64_t length = 0;  // ticks, rests included
  int line = 0;
};

// A stretch of a piece, bar-aligned, named in the score (intro, A, B,
// bridge...). Its gain is the dynamics: every note that starts in the
// section is played that many dB louder or softer, gliding from gain_db at
// the section's first tick to gain_end_db at its last (a crescendo when the
// second is higher).
struct Section {
  std::string name;
  int64_t start = 0;   // ticks from the start of the piece
  int64_t length = 0;  // ticks
  double gain_db = 0.0;
  double gain_end_db = 0.0;
  int line = 0;
};

struct Score {
  std::string file;
  std::string title;
  double tempo = 120.0;  // quarter-note beats per minute
  int ticks_per_bar = ticks_per_whole;
  bool loop = false;   // plays over and over: rendered to join up seamlessly
  bool mono = false;
  double level_db = -16.0;  // loudness the mastering aims for
  // How level_db is measured: false, the synthesiser's own measure (made for
  // short effects, which EBU R128's 400 ms blocks cannot judge); true,
  // integrated loudness in LUFS (EBU R128), with the true peak held under
  // the ceiling (the music).
  bool level_lufs = false;
  double echo_beats = 0.75;
  double echo_feedback = 0.35;
  double echo_mix = 0.0;    // 0 switches the echo off
  double fade_out_beats = 0.0;  // one-shot pieces: fade over the last beats
  std::vector<Instrument> instruments;
  std::vector<Track> tracks;
  std::vector<Section> sections;  // end to end from tick 0; empty when the score names none

  // The longest track's length: the loop length of a looping piece.
  int64_t length_ticks() const {
    int64_t n = 0;
    for (const Track& t : tracks) n = t.length > n ? t.length : n;
    return n;
  }
  double seconds_per_tick() const { return 60.0 / (tempo * ticks_per_beat); }

  // The section a tick falls in, or null when the score names no sections.
  const Section* section_at(int64_t tick) const {
    for (const Section& s : sections) {
      if (tick >= s.start && tick < s.start + s.length) return &s;
    }
    return sections.empty() ? nullptr : &sections.back();
  }
  // The instruments (indices) whose notes start in a section.
  std::set<int> instruments_in(const Section& section) const {
    std::set<int> used;
    for (const Track& t : tracks) {
      for (const Note& n : t.notes) {
        if (n.start >= section.start && n.start < section.start + section.length) used.insert(n.instrument);
      }
    }
    return used;
  }
  // The dynamics at a tick, in dB (0 without sections).
  double gain_db_at(int64_t tick) const {
    const Section* s = section_at(tick);
    if (!s) return 0.0;
    double x = s->length > 0 ? static_cast<double>(tick - s->start) / static_cast<double>(s->length) : 0.0;
    x = x < 0.0 ? 0.0 : x > 1.0 ? 1.0 : x;
    return s->gain_db + (s->gain_end_db - s->gain_db) * x;
  }
};

}  // namespace synth
