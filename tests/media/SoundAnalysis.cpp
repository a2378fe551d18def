/*
 * Reads a 16-bit PCM WAV file into first-channel samples scaled to floats, then measures them:
 * peak level, onset times, how much sound sustains after an onset, a pitch estimate, and power at
 * one frequency. Every measure takes only the sample vector and the sample rate that readWav
 * fills, so they can be called in any order on one read. Key and pitch-class helpers convert
 * between Hz, rounded key numbers with 69 at 440 Hz, and note names.
 */
#include "SoundAnalysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>

namespace {
// The top byte is widened to uint32_t before the 24-bit shift so a byte of 0x80 or more does not
// shift into the sign bit of int.
uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }
}

// Reads the whole file into memory, requires a "fmt " chunk before "data", and returns at the
// first "data" chunk, so any later chunks are ignored; samples are appended with push_back to
// whatever wav.samples already holds.
bool readWav(const std::string& path, WavData& wav, std::string& error)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) { error = "cannot open"; return false; }
    const std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 44 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) {
        error = "not a RIFF WAVE file";
        return false;
    }
    // The RIFF size excludes its own 8-byte header, so a 1044-byte file must store 1036 in bytes 4
    // to 7.
    if (le32(&b[4]) + 8 != b.size()) { error = "RIFF size does not match the file"; return false; }
    size_t pos = 12;
    bool haveFormat = false;
    while (pos + 8 <= b.size()) {
        const uint32_t size = le32(&b[pos + 4]);
        const unsigned char* body = &b[pos + 8];
        if (pos + 8 + size > b.size()) { error = "chunk runs past the end"; return false; }
        if (!std::memcmp(&b[pos], "fmt ", 4)) {
            if (le16(body) != 1) { error = "not PCM"; return false; }
            wav.channels = le16(body + 2);
            wav.rate = int(le32(body + 4));
            wav.bits = le16(body + 14);
            haveFormat = true;
        } else if (!std::memcmp(&b[pos], "data", 4)) {
            if (!haveFormat || wav.bits != 16 || wav.channels < 1) { error = "unexpected sample format"; return false; }
            // Steps one frame at a time, 2 bytes times the channel count, and keeps only the first
            // channel's sample; a partial frame at the end is dropped and values fall in [-1, 1).
            for (size_t i = 0; i + 2 * size_t(wav.channels) <= size; i += 2 * size_t(wav.channels))
                wav.samples.push_back(float(int16_t(le16(body + i))) / 32768.0f);
            return true;
        }
        // Chunk bodies are padded to an even length, so an odd size skips one extra byte.
        pos += 8 + size + (size & 1);
    }
    error = "no data chunk";
    return false;
}

float peakOf(const std::vector<float>& x)
{
    float peak = 0;
    for (float s : x) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Works on the energy of sample-to-sample differences in 128-sample frames every 32 samples,
// starting at sample 1 so x[i - 1] exists; a frame is an onset when it exceeds four times the mean
// of earlier frames and 1% of the loudest. At 44100 Hz back is 30 frames, gap 4, and refractory 82
// frames, so frames k - 30 through k - 5 are averaged over 26, skipping the four whose windows
// overlap frame k.
std::vector<double> onsets(const std::vector<float>& x, int rate)
{
    constexpr size_t hop = 32, window = 128;
    std::vector<double> energy;
    for (size_t start = 1; start + window < x.size(); start += hop) {
        double e = 0;
        for (size_t i = start; i < start + window; ++i) e += double(x[i] - x[i - 1]) * double(x[i] - x[i - 1]);
        energy.push_back(e);
    }
    const double loudest = energy.empty() ? 0 : *std::max_element(energy.begin(), energy.end());
    const size_t back = size_t(0.022 * rate) / hop, gap = window / hop, refractory = size_t(0.06 * rate) / hop;
    std::vector<double> found;
    for (size_t k = 0; k < energy.size(); ++k) {
        // Before the file starts there is silence.
        double before = 0;
        for (size_t j = k > back ? k - back : 0; j + gap < k; ++j) before += energy[j];
        before /= double(back - gap);
        if (energy[k] > 4 * before && energy[k] > 0.01 * loudest) {
            // The time is the middle of the frame: for k = 100 at 44100 Hz, (3200 + 64) / 44100 is
            // about 0.074 s.
            found.push_back((double(k * hop) + window / 2.0) / rate);
            k += refractory;
        }
    }
    return found;
}

namespace {
double energyBetween(const std::vector<float>& x, int rate, double from, double to)
{
    const size_t a = std::min(x.size(), size_t(std::max(0.0, from) * rate));
    const size_t b = std::min(x.size(), size_t(std::max(0.0, to) * rate));
    double e = 0;
    for (size_t i = a; i < b; ++i) e += double(x[i]) * double(x[i]);
    return b > a ? e / double(b - a) : 0;
}
}

// Ratio of mean power 70 to 100 ms after the onset to that from 5 ms before to 25 ms after it; a
// note that falls to a quarter of its attack power gives 0.25, and a silent attack gives 0.
double sustainAfter(const std::vector<float>& x, int rate, double onset)
{
    const double attack = energyBetween(x, rate, onset - 0.005, onset + 0.025);
    return attack > 0 ? energyBetween(x, rate, onset + 0.07, onset + 0.1) / attack : 0;
}

// Takes a 2048-sample frame every 50 ms while the frame starts more than 80 ms before to, stops
// once a frame would run past the samples, and returns the median of the frames' estimates, or 0
// when none qualifies.
double pitchHz(const std::vector<float>& x, int rate, double from, double to)
{
    constexpr size_t window = 2048, maxLag = 1400; // down to about 32 Hz
    std::vector<double> estimates;
    for (double t = from; (t + 0.08) < to; t += 0.05) {
        const size_t start = size_t(t * rate);
        if (start + window + maxLag > x.size()) break;
        std::vector<double> d(maxLag, 0.0);
        for (size_t tau = 1; tau < maxLag; ++tau) {
            double sum = 0;
            for (size_t i = start; i < start + window; ++i) {
                const double diff = double(x[i]) - double(x[i + tau]);
                sum += diff * diff;
            }
            d[tau] = sum;
        }
        // Cumulative mean normalised difference; the first dip under the threshold is the period.
        std::vector<double> cmnd(maxLag, 1.0);
        double running = 0;
        for (size_t tau = 1; tau < maxLag; ++tau) {
            running += d[tau];
            cmnd[tau] = running > 0 ? d[tau] * double(tau) / running : 1.0;
        }
        // The search starts at lag 20, so pitches above rate / 20, 2205 Hz at 44100 Hz, are not
        // reported.
        size_t tau = 20;
        while (tau < maxLag - 1 && cmnd[tau] >= 0.15) ++tau;
        if (tau >= maxLag - 1) continue;
        while (tau + 1 < maxLag - 1 && cmnd[tau + 1] < cmnd[tau]) ++tau;
        const double a = cmnd[tau - 1], b = cmnd[tau], c = cmnd[tau + 1];
        // A parabola through the three points refines the period: a = 0.3, b = 0.1, c = 0.2 give a
        // shift of 0.05 / 0.3, about 0.167 samples.
        const double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
        estimates.push_back(rate / (double(tau) + shift));
    }
    if (estimates.empty()) return 0;
    // For an even count this takes the upper of the two middle values, so a few stray frames do
    // not move the result.
    std::nth_element(estimates.begin(), estimates.begin() + long(estimates.size() / 2), estimates.end());
    return estimates[estimates.size() / 2];
}

// Hann-windowed correlation with one frequency over [from, to); the phase is taken from the
// absolute sample index, which changes nothing in the squared magnitude it returns.
double powerAt(const std::vector<float>& x, int rate, double from, double to, double hz)
{
    const size_t a = std::min(x.size(), size_t(from * rate)), b = std::min(x.size(), size_t(to * rate));
    const double w = 2 * std::numbers::pi * hz / rate;
    double re = 0, im = 0;
    for (size_t i = a; i < b; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i - a) / double(b - a));
        re += hann * x[i] * std::cos(w * double(i));
        im -= hann * x[i] * std::sin(w * double(i));
    }
    return re * re + im * im;
}

// Rounds to the nearest key, so cents lies within plus or minus 50: 445 Hz gives 69.196, key 69
// and about 19.6 cents.
int keyOf(double hz, double* cents)
{
    const double exact = 69 + 12 * std::log2(hz / 440.0);
    const int key = int(std::lround(exact));
    if (cents) *cents = 100 * (exact - key);
    return key;
}

// Inverse of keyOf without rounding: key 60 gives 440 times 2 to the power -0.75, about 261.63 Hz.
double hzOf(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

// Each character after the letter adds 1 for '#' and subtracts 1 otherwise, so "Eb" is 3 and "Cb"
// wraps from -1 to 11; an empty name throws std::out_of_range from at(0).
int pitchClass(const std::string& note)
{
    static const std::string letters = "CDEFGAB";
    static const int natural[] = {0, 2, 4, 5, 7, 9, 11};
    int pc = natural[letters.find(note.at(0))];
    for (char c : note.substr(1)) pc += c == '#' ? 1 : -1;
    return (pc % 12 + 12) % 12;
}
