// Notes as letter plus accidental, durations as exact fractions of a whole note.
#pragma once

#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mediagen {

struct Fraction {
    long num = 0;
    long den = 1;

    constexpr Fraction() = default;
    constexpr Fraction(long n, long d) : num(n), den(d) { reduce(); }

    constexpr void reduce()
    {
        const long g = std::gcd(num, den);
        if (g != 0) { num /= g; den /= g; }
        if (den < 0) { num = -num; den = -den; }
    }
    constexpr double value() const { return double(num) / double(den); }
    friend constexpr Fraction operator+(Fraction a, Fraction b) { return {a.num * b.den + b.num * a.den, a.den * b.den}; }
    friend constexpr Fraction operator-(Fraction a, Fraction b) { return {a.num * b.den - b.num * a.den, a.den * b.den}; }
    friend constexpr Fraction operator*(Fraction a, long k) { return {a.num * k, a.den}; }
    friend constexpr bool operator==(Fraction a, Fraction b) { return a.num * b.den == b.num * a.den; }
    friend constexpr bool operator<(Fraction a, Fraction b) { return a.num * b.den < b.num * a.den; }
    friend constexpr bool operator<=(Fraction a, Fraction b) { return !(b < a); }
};

// A written note: letter, accidental (-2..2) and octave (C4 is middle C).
struct Pitch {
    char letter = 'C';
    int accidental = 0;
    int octave = 4;

    int midiKey() const;
    std::string name() const; // "C#", "Bb", "E##": no octave
};

// "C#", "Bb", "Ebb" to a pitch in the given octave.
Pitch parsePitch(std::string_view name, int octave);

// Letter index C=0 .. B=6 and its natural semitone above C.
int letterIndex(char letter);
int naturalSemitone(char letter);

// The note `steps` letters above (or below, when negative) `from`, spelled so
// that it lies `semitones` away: E plus (2 letters, 4 semitones) gives G#.
Pitch spellAbove(const Pitch& from, int steps, int semitones);

// Semitones of an interval quality and size ("Maj", 3) -> 4; octave is size 8.
int intervalSemitones(std::string_view quality, int size);

} // namespace mediagen
