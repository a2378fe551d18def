// The four sound families: interface, interval, chord and rhythm sounds.
#pragma once

#include "Synth.h"

#include <filesystem>

namespace mediagen {

// Writes every sound file into `folder`; returns how many were written.
int writeSounds(Synth& synth, const std::filesystem::path& folder);

} // namespace mediagen
