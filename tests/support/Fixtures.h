// Small media files made by the tests themselves.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cmath>
#include <cstdint>
#include <vector>

namespace fixtures {

// A 16-bit mono 44.1 kHz sine tone.
inline void WriteWav(const QString& path, double seconds, double hz = 440.0) {
    const int rate = 44100;
    const uint32_t frames = uint32_t(seconds * rate);
    std::vector<int16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i)
        samples[i] = int16_t(12000 * std::sin(2 * M_PI * hz * i / rate));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = frames * 2;
    f.write("RIFF");
    u32(36 + bytes);
    f.write("WAVEfmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data");
    u32(bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// A WAV of `seconds` whose data chunk claims `claimedBytes`, whatever it holds.
inline void WriteWavClaiming(const QString& path, double seconds, uint32_t claimedBytes) {
    WriteWav(path, seconds);
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.seek(40);
    f.write(reinterpret_cast<const char*>(&claimedBytes), 4);
}

// A copy of `from` holding only its first `bytes`.
inline void WriteCutShort(const QString& from, const QString& to, qint64 bytes) {
    QFile in(from);
    in.open(QIODevice::ReadOnly);
    QFile out(to);
    out.open(QIODevice::WriteOnly);
    out.write(in.read(bytes));
}

inline void WriteImage(const QString& path, int w, int h, const char* format) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    img.save(path, format);
}

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

}  // namespace fixtures
