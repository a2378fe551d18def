/*
 * Writes samples as a 16-bit mono PCM WAV file: a 44-byte RIFF header whose sizes come from the
 * sample count, followed by each sample clamped, scaled and stored little-endian.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace mediagen {

namespace {
// Little-endian: the low byte is written first.
void put16(std::ofstream& out, uint16_t v) { const char b[2] = {char(v & 0xff), char(v >> 8)}; out.write(b, 2); }
void put32(std::ofstream& out, uint32_t v) { put16(out, uint16_t(v & 0xffff)); put16(out, uint16_t(v >> 16)); }
}

void writeWav(const std::filesystem::path& path, const std::vector<float>& samples)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    // The count covers everything after these first 8 bytes. For 1000 samples, that is 36 + 2000 =
    // 2036.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, kSampleRate);
    // Byte rate = rate × 2 bytes per frame, followed by a block size of 2 and 16 bits per sample.
    put32(out, kSampleRate * 2);
    put16(out, 2);
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : samples) {
        // For example, 0.5 × 32767 = 16383.5, which rounds to 16384. Out-of-range values are
        // clamped to ±32767.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, uint16_t(int16_t(v)));
    }
    // Checked once at the end, which catches a failure in any of the writes above.
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

} // namespace mediagen
