// Reading WAV files and listening to them: onsets, pitches, spectral power.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct WavData {
    int rate = 0;
    int channels = 0;
    int bits = 0;
    std::vector<float> samples; // first channel, full scale 1.0
};

// Parses a PCM WAV file; on failure returns false and says why in `error`.
bool readWav(const std::string& path, WavData& wav, std::string& error);

float peakOf(const std::vector<float>& x);

// Times in seconds where a new sound starts (a sharp rise of the high-frequency energy).
std::vector<double> onsets(const std::vector<float>& x, int rate);

// How much of an onset's energy is left 70 to 100 ms later, as a ratio (woodblock clicks die
// away, piano notes ring on).
double sustainAfter(const std::vector<float>& x, int rate, double onset);

// Fundamental frequency (YIN) of the steady part [from, to) in seconds; 0 when none is found.
double pitchHz(const std::vector<float>& x, int rate, double from, double to);

// Power of one frequency over [from, to) in seconds.
double powerAt(const std::vector<float>& x, int rate, double from, double to, double hz);

// Nearest key number (A4 = 69) and how far off it is, in cents.
int keyOf(double hz, double* cents = nullptr);
double hzOf(int key);

// Semitone of a spelled note above C ("C#" 1, "Cb" 11, "E#" 5, "Ebb" 2).
int pitchClass(const std::string& note);
