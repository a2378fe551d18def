// Plain value types and helpers that every window and handler uses.
#pragma once

#include <cstdint>
#include <string>

namespace fw {

using String = std::string;   // UTF-8 throughout the program

struct Color {
    int r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};

inline Color RGB(int r, int g, int b) { return {r, g, b}; }

inline const String EndOfLine = "\n";

String Str(long long n);

enum class Cursor { StandardPointer, FingerPointer };
inline constexpr Cursor StandardPointer = Cursor::StandardPointer;
inline constexpr Cursor FingerPointer = Cursor::FingerPointer;

}  // namespace fw
