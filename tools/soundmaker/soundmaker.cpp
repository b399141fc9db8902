// Draws the program's answer sounds: nine short "win" chimes (a rising
// major arpeggio, each in another key and timbre) and nine "lose" sounds (a
// falling pair of soft notes), as 16-bit mono WAV files
// "win0.wav" ... "win8.wav" and "lose0.wav" ... "lose8.wav".
//
// usage: soundmaker FOLDER
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int sample_rate = 22050;
constexpr double pi = 3.14159265358979323846;

struct Note {
  double start;     // seconds
  double length;    // seconds
  double frequency; // Hz
  double loudness;  // 0..1
};

// A note with a soft attack and an exponential fall; `brightness` adds the
// second and third partials, `vibrato` a slow pitch wobble.
void add_note(std::vector<double>& samples, const Note& n, double brightness, double decay, double vibrato) {
  const int first = static_cast<int>(n.start * sample_rate);
  const int count = static_cast<int>(n.length * sample_rate);
  // The phase is summed sample by sample instead of computed from t, so the wave stays continuous
  // while vibrato shifts the frequency.
  double phase = 0;
  for (int i = 0; i < count && first + i < static_cast<int>(samples.size()); ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    // The volume rises over the first 8 ms and falls to zero over the last 20 ms, so the note
    // neither starts nor ends with a click. At t = 0.004 the attack factor is 0.5.
    const double attack = std::min(1.0, t / 0.008);
    const double release = std::min(1.0, (n.length - t) / 0.02);
    const double envelope = attack * release * std::exp(-decay * t);
    const double f = n.frequency * (1.0 + vibrato * std::sin(2 * pi * 6.0 * t));
    phase += 2 * pi * f / sample_rate;
    const double wave = std::sin(phase) + brightness * 0.5 * std::sin(2 * phase) + brightness * 0.25 * std::sin(3 * phase);
    // The divisor is the sum of the three partials' amplitudes, 1 + 0.5b + 0.25b for brightness b,
    // so a single note never exceeds its loudness. Adding to the sample mixes notes that overlap.
    samples[first + i] += n.loudness * envelope * wave / (1.0 + 0.75 * brightness);
  }
}

// Twelve steps double the frequency, and negative steps lower it.
double semitones(double base, int steps) { return base * std::pow(2.0, steps / 12.0); }

// The key runs from two semitones below the base pitch to two above. Odd variants play root, fifth
// and octave instead of the major triad. Variant 7 gives 7 % 5 - 2 = 0, so it stays on C5, with
// brightness 0.4 and the wider chord.
std::vector<double> win_sound(int variant) {
  const double base = semitones(523.25, variant % 5 - 2);  // around C5
  const double brightness = 0.3 + 0.1 * (variant % 3);
  std::vector<double> samples(static_cast<std::size_t>(0.6 * sample_rate), 0.0);
  const int steps[2][3] = {{0, 4, 7}, {0, 7, 12}};
  const int* chord = steps[variant % 2];
  for (int i = 0; i < 3; ++i)
    add_note(samples, {0.08 * i, 0.6 - 0.08 * i, semitones(base, chord[i]), i == 2 ? 0.55 : 0.45}, brightness, 5.0, 0.0);
  return samples;
}

// The first note lies 0 to 3 semitones below D4, and the second falls 1 or 2 further, plus one
// more from variant 6 on. Variant 7 starts 3 below and then drops another 3. The second note
// enters at 0.25 s, before the first ends at 0.28 s, so the pair overlaps.
std::vector<double> lose_sound(int variant) {
  const double base = semitones(293.66, -(variant % 4));  // around D4
  std::vector<double> samples(static_cast<std::size_t>(0.65 * sample_rate), 0.0);
  const int fall = variant % 2 == 0 ? -1 : -2;
  add_note(samples, {0.0, 0.28, base, 0.5}, 0.15, 3.0, 0.004 * (variant % 3));
  add_note(samples, {0.25, 0.4, semitones(base, fall - (variant >= 6 ? 1 : 0)), 0.5}, 0.15, 4.0, 0.008);
  return samples;
}

// WAV numbers are stored low byte first; writing the bytes one by one gives that order on any
// machine.
void put16(std::ofstream& out, std::uint16_t v) {
  const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
  out.write(b, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool write_wav(const std::filesystem::path& path, const std::vector<double>& samples) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return false;
  const std::uint32_t data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data header make 36. For 1000 samples it is 2036.
  put32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, sample_rate);
  put32(out, sample_rate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, data_bytes);
  for (double s : samples) {
    // Overlapping notes can add up to more than 1, so the sum is scaled and then clamped; without
    // the clamp the 16-bit conversion could overflow. A sample of 1.0 becomes 26214.
    const double clipped = std::max(-1.0, std::min(1.0, s * 0.8));
    // Going through the signed type first keeps the two's complement bits, so -1 is written as
    // 0xFFFF.
    put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767))));
  }
  // A stream that has failed stays failed, so this one test covers the writes above.
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: soundmaker FOLDER\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // Creates missing parent folders too, and leaves an existing folder as it is.
  std::filesystem::create_directories(folder);
  for (int i = 0; i < 9; ++i) {
    if (!write_wav(folder / ("win" + std::to_string(i) + ".wav"), win_sound(i)) ||
        !write_wav(folder / ("lose" + std::to_string(i) + ".wav"), lose_sound(i))) {
      std::fprintf(stderr, "soundmaker: cannot write into %s\n", folder.string().c_str());
      return 1;
    }
  }
  return 0;
}
