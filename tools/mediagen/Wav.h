// 16-bit mono PCM WAV output.
#pragma once

#include <filesystem>
#include <vector>

namespace mediagen {

constexpr int kSampleRate = 44100;

// Writes the samples (full scale is 1.0); throws when the file cannot be written.
void writeWav(const std::filesystem::path& path, const std::vector<float>& samples);

} // namespace mediagen
