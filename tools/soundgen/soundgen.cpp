// Synthesises the game's four clips from oscillators, envelopes and note tables and writes them as
// 16-bit mono WAV files: zn_soundgen OUT_DIR  ->  OUT_DIR/{bg,christmas,success,error}.wav
// Loops are rendered on a ring (notes that run past the end continue at the start), so the seam
// is as smooth as any other point of the tune.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kNyquistGuard = 10000;  // partials above this are dropped (no aliasing)

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

struct Track {
  std::vector<float> s;
  bool ring = false;
  explicit Track(double seconds, bool loop) : s(size_t(std::lround(seconds * kRate)), 0.f), ring(loop) {}
  void Add(long i, double v) {
    long n = long(s.size());
    if (ring) {
      i %= n;
      if (i < 0) i += n;
    } else if (i < 0 || i >= n) {
      return;
    }
    s[size_t(i)] += float(v);
  }
};

// Attack / decay-to-sustain / release envelope; `hold` is the note's nominal length.
double Adsr(double t, double hold, double a, double d, double sustain, double r) {
  double level;
  if (t < a) level = t / a;
  else if (t < a + d) level = 1.0 - (1.0 - sustain) * (t - a) / d;
  else level = sustain;
  if (t > hold) {
    double held = hold < a ? hold / a : (hold < a + d ? 1.0 - (1.0 - sustain) * (hold - a) / d : sustain);
    level = std::max(0.0, held * (1.0 - (t - hold) / r));
  }
  // Smooth the corners a little so nothing clicks.
  return level * level * (3 - 2 * level) * 0.5 + level * 0.5;
}

struct Lcg {
  uint32_t x = 12345;
  double Next() {
    x = x * 1664525u + 1013904223u;
    return double(x >> 8) / double(1u << 24) * 2.0 - 1.0;
  }
};

// Soft keyboard pluck: a few harmonics with faster decay on the upper ones.
void Pluck(Track& tr, double start, double dur, double note, double amp) {
  double f = Midi(note);
  double total = dur + 1.2;
  long i0 = long(start * kRate);
  for (long i = 0; i < long(total * kRate); ++i) {
    double t = double(i) / kRate;
    double atk = std::min(1.0, t / 0.006);
    double rel = t > dur ? std::max(0.0, 1.0 - (t - dur) / 1.2) : 1.0;
    double v = 0;
    const double partial[4] = {1.0, 0.35, 0.12, 0.05};
    for (int k = 0; k < 4; ++k) {
      double fk = f * (k + 1);
      if (fk > kNyquistGuard) break;
      v += partial[k] * std::exp(-t * (2.2 + 3.0 * k)) * std::sin(2 * kPi * fk * t);
    }
    tr.Add(i0 + i, amp * atk * rel * rel * v);
  }
}

// Glockenspiel bar: the inharmonic modes of a free bar, each ringing out on its own.
void Bell(Track& tr, double start, double note, double amp, double ring = 1.6) {
  double f = Midi(note);
  const double ratio[4] = {1.0, 2.756, 5.404, 8.933};
  const double level[4] = {1.0, 0.45, 0.18, 0.07};
  const double decay[4] = {1.0, 2.2, 4.5, 8.0};
  long i0 = long(start * kRate);
  for (long i = 0; i < long(ring * 2.5 * kRate); ++i) {
    double t = double(i) / kRate;
    double atk = std::min(1.0, t / 0.002);
    double v = 0;
    for (int k = 0; k < 4; ++k) {
      double fk = f * ratio[k];
      if (fk > kNyquistGuard) break;
      v += level[k] * std::exp(-t * decay[k] / ring * 2.0) * std::sin(2 * kPi * fk * t);
    }
    double fade = std::min(1.0, (ring * 2.5 - t) / 0.05);  // reach zero before the buffer ends
    tr.Add(i0 + i, amp * atk * fade * v);
  }
}

// Warm pad: soft harmonic series, two voices detuned by a few cents, slow attack and release.
void Pad(Track& tr, double start, double dur, double note, double amp) {
  double f = Midi(note);
  double release = 0.9;
  long i0 = long(start * kRate);
  for (long i = 0; i < long((dur + release) * kRate); ++i) {
    double t = double(i) / kRate;
    double env = Adsr(t, dur, 0.35, 0.4, 0.8, release);
    double v = 0;
    for (int k = 1; k <= 6; ++k) {
      double fk = f * k;
      if (fk * 1.002 > kNyquistGuard) break;
      double a = 1.0 / (k * k);
      v += a * (std::sin(2 * kPi * fk * 0.9983 * t) + std::sin(2 * kPi * fk * 1.0017 * t + k));
    }
    double tremolo = 1.0 + 0.08 * std::sin(2 * kPi * 0.6 * t);
    tr.Add(i0 + i, amp * env * tremolo * v * 0.5);
  }
}

// Round bass: fundamental plus a touch of second harmonic.
void Bass(Track& tr, double start, double dur, double note, double amp) {
  double f = Midi(note);
  long i0 = long(start * kRate);
  for (long i = 0; i < long((dur + 0.15) * kRate); ++i) {
    double t = double(i) / kRate;
    double env = Adsr(t, dur, 0.012, 0.25, 0.6, 0.15);
    double v = std::sin(2 * kPi * f * t) + 0.25 * std::sin(4 * kPi * f * t) + 0.08 * std::sin(6 * kPi * f * t);
    tr.Add(i0 + i, amp * env * v);
  }
}

// Sleigh-bell shake: bright noise with a quick decay, plus two high jingles.
void Jingle(Track& tr, double start, double amp, Lcg& rng) {
  long i0 = long(start * kRate);
  double prev = 0;
  double j1 = 5200 + 400 * rng.Next(), j2 = 7300 + 500 * rng.Next();
  for (long i = 0; i < long(0.12 * kRate); ++i) {
    double t = double(i) / kRate;
    double n = rng.Next();
    double hp = n - prev;  // first difference: keeps the hiss, drops the rumble
    prev = n;
    double env = std::min(1.0, t / 0.003) * std::exp(-t / 0.03);
    double ring = 0.25 * std::exp(-t / 0.05) * (std::sin(2 * kPi * j1 * t) + std::sin(2 * kPi * j2 * t));
    tr.Add(i0 + i, amp * (env * hp * 0.35 + ring * std::min(1.0, t / 0.002)));
  }
}

struct Note {
  double beat, len, pitch;
};

// Peak to -1 dBFS with a gentle saturation so loud chords stay round.
std::vector<int16_t> Master(const Track& tr, double gain = 1.0) {
  double peak = 1e-9;
  for (float v : tr.s) peak = std::max(peak, double(std::fabs(v)));
  std::vector<int16_t> out(tr.s.size());
  const double drive = 1.3;
  for (size_t i = 0; i < tr.s.size(); ++i) {
    double x = tr.s[i] / peak;
    double y = std::tanh(drive * x) / std::tanh(drive) * 0.89 * gain;
    out[i] = int16_t(std::lround(std::clamp(y, -1.0, 1.0) * 32767));
  }
  return out;
}

bool WriteWav(const std::filesystem::path& file, const std::vector<int16_t>& samples) {
  auto tmp = file;
  tmp += ".tmp";
  std::ofstream o(tmp, std::ios::binary);
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) o.put(char((v >> (8 * i)) & 0xff)); };
  auto u16 = [&](uint16_t v) { o.put(char(v & 0xff)); o.put(char(v >> 8)); };
  uint32_t bytes = uint32_t(samples.size() * 2);
  o.write("RIFF", 4); u32(36 + bytes); o.write("WAVE", 4);
  o.write("fmt ", 4); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
  o.write("data", 4); u32(bytes);
  for (int16_t s : samples) u16(uint16_t(s));
  o.close();
  if (!o) return false;
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}

// ---- the tunes ------------------------------------------------------------------------------

std::vector<int16_t> Background() {
  const double bpm = 90, beat = 60.0 / bpm;
  const int bars = 8;
  Track tr(bars * 4 * beat, true);
  // F  Dm  Bb  C  |  F  Am  Bb  C
  const int root[bars] = {41, 38, 46, 36, 41, 45, 46, 36};
  const int chord[bars][3] = {{53, 57, 60}, {50, 53, 57}, {58, 62, 65}, {55, 60, 64},
                              {53, 57, 60}, {57, 60, 64}, {58, 62, 65}, {55, 60, 64}};
  for (int b = 0; b < bars; ++b) {
    double t0 = b * 4 * beat;
    for (int k = 0; k < 3; ++k) Pad(tr, t0, 4 * beat - 0.05, chord[b][k], 0.055);
    Bass(tr, t0, 1.4 * beat, root[b], 0.28);
    Bass(tr, t0 + 2 * beat, 0.9 * beat, root[b] + 7, 0.2);
    Bass(tr, t0 + 3 * beat, 0.9 * beat, root[b] + 12, 0.14);
    // Soft arpeggio an octave up, eighth notes.
    const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
    for (int e = 0; e < 8; ++e) Pluck(tr, t0 + e * beat / 2, beat / 2, chord[b][order[e]] + 12, e % 2 ? 0.05 : 0.07);
  }
  const Note melody[] = {
      {0, 1, 69},    {1, 1, 72},    {2, 1.5, 77},  {3.5, 0.5, 76},                  // F
      {4, 1.5, 74},  {5.5, 0.5, 72}, {6, 2, 69},                                     // Dm
      {8, 1, 70},    {9, 1, 74},    {10, 1, 77},   {11, 1, 74},                      // Bb
      {12, 1.5, 72}, {13.5, 0.5, 70}, {14, 2, 67},                                   // C
      {16, 1, 69},   {17, 1, 72},   {18, 1, 77},   {19, 1, 79},                      // F
      {20, 1.5, 81}, {21.5, 0.5, 79}, {22, 2, 76},                                   // Am
      {24, 1, 77},   {25, 1, 74},   {26, 1, 70},   {27, 1, 74},                      // Bb
      {28, 1, 67},   {29, 1, 72},   {30, 1.5, 76},                                   // C
  };
  for (const Note& n : melody) Pluck(tr, n.beat * beat, n.len * beat, n.pitch, 0.24);
  return Master(tr, 0.85);
}

std::vector<int16_t> Christmas() {
  const double bpm = 120, beat = 60.0 / bpm;
  const int bars = 8;
  Track tr(bars * 4 * beat, true);
  Lcg rng;
  // G  C  Am  D  |  G  Em  C  D
  const int root[bars] = {43, 36, 45, 38, 43, 40, 36, 38};
  const int chord[bars][3] = {{55, 59, 62}, {55, 60, 64}, {57, 60, 64}, {54, 57, 62},
                              {55, 59, 62}, {52, 55, 59}, {55, 60, 64}, {54, 57, 62}};
  for (int b = 0; b < bars; ++b) {
    double t0 = b * 4 * beat;
    for (int k = 0; k < 3; ++k) Pad(tr, t0, 4 * beat - 0.05, chord[b][k], 0.045);
    // Bouncy root / fifth bass.
    for (int q = 0; q < 4; ++q) Bass(tr, t0 + q * beat, 0.6 * beat, root[b] + (q % 2 ? 7 : 0), q % 2 ? 0.17 : 0.24);
    // Sleigh bells on every eighth, accents on the off-beats.
    for (int e = 0; e < 8; ++e) Jingle(tr, t0 + e * beat / 2, (e == 2 || e == 6) ? 0.16 : 0.08, rng);
    // A high bell on the chord's root each bar.
    Bell(tr, t0, chord[b][0] + 24, 0.05, 1.2);
  }
  const Note melody[] = {
      {0, .5, 71},  {.5, .5, 74},  {1, 1, 79},   {2, .5, 78},  {2.5, .5, 76}, {3, 1, 74},   // G
      {4, .5, 76},  {4.5, .5, 79}, {5, 1, 76},   {6, 1, 72},   {7, 1, 76},                  // C
      {8, .5, 72},  {8.5, .5, 76}, {9, 1, 81},   {10, .5, 79}, {10.5, .5, 76}, {11, 1, 72}, // Am
      {12, 1, 74},  {13, .5, 78},  {13.5, .5, 81}, {14, 2, 74},                             // D
      {16, .5, 71}, {16.5, .5, 74}, {17, 1, 79}, {18, .5, 81}, {18.5, .5, 79}, {19, 1, 74}, // G
      {20, .5, 76}, {20.5, .5, 79}, {21, 1, 83}, {22, .5, 81}, {22.5, .5, 79}, {23, 1, 76}, // Em
      {24, .5, 72}, {24.5, .5, 76}, {25, 1, 79}, {26, 1, 76},  {27, 1, 72},                 // C
      {28, 1, 69},  {29, .5, 74},  {29.5, .5, 78}, {30, 1.5, 81},                           // D
  };
  for (const Note& n : melody) {
    Bell(tr, n.beat * beat, n.pitch, 0.22, 1.0);
    Pluck(tr, n.beat * beat, n.len * beat, n.pitch - 12, 0.08);  // warmth under the bells
  }
  return Master(tr, 0.85);
}

std::vector<int16_t> Success() {
  Track tr(1.1, false);
  const double notes[] = {72, 76, 79, 84};  // C major, rising
  for (int i = 0; i < 4; ++i) Bell(tr, 0.01 + i * 0.075, notes[i], i == 3 ? 0.5 : 0.35, 0.45);
  Bell(tr, 0.01 + 3 * 0.075, 88, 0.2, 0.45);  // a third on top of the last note
  for (int i = 0; i < 4; ++i) Pluck(tr, 0.01 + i * 0.075, 0.3, notes[i] - 12, 0.15);
  // Fade out so the clip ends in silence.
  for (size_t i = 0; i < tr.s.size(); ++i) {
    double t = double(i) / kRate, left = 1.1 - t;
    if (left < 0.25) tr.s[i] *= float(std::max(0.0, left / 0.25));
  }
  return Master(tr, 0.9);
}

std::vector<int16_t> Error() {
  const double len = 0.3;
  Track tr(len, false);
  double phase1 = 0, phase2 = 0, lp = 0;
  for (size_t i = 0; i < tr.s.size(); ++i) {
    double t = double(i) / kRate;
    double f = 165 - 45 * (t / len);  // sagging pitch reads as "no"
    phase1 += 2 * kPi * f / kRate;
    phase2 += 2 * kPi * f * 1.012 / kRate;
    double v = 0;
    for (int k = 1; k <= 9; k += 2) {  // band-limited square: odd harmonics
      if (f * k > kNyquistGuard) break;
      v += (std::sin(k * phase1) + std::sin(k * phase2)) / k;
    }
    lp += (v - lp) * 0.35;  // soften the edge
    // Two short pulses, buzz-buzz, each with soft edges.
    auto pulse = [t](double a, double b) {
      const double r = 0.008;
      return std::clamp((t - a) / r, 0.0, 1.0) * std::clamp((b - t) / r, 0.0, 1.0);
    };
    double env = 1.0, gate = pulse(0.0, 0.13) + pulse(0.16, len);
    tr.s[i] = float(lp * env * gate);
  }
  return Master(tr, 0.8);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zn_soundgen OUT_DIR\n");
    return 2;
  }
  std::filesystem::path dir(argv[1]);
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  struct Clip {
    const char* name;
    std::vector<int16_t> (*make)();
  };
  const Clip clips[] = {{"bg", Background}, {"christmas", Christmas}, {"success", Success}, {"error", Error}};
  for (const Clip& c : clips) {
    auto samples = c.make();
    if (!WriteWav(dir / (std::string(c.name) + ".wav"), samples)) {
      std::fprintf(stderr, "zn_soundgen: cannot write %s\n", (dir / c.name).string().c_str());
      return 1;
    }
  }
  return 0;
}
