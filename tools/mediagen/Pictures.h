// Every picture of the resource folder: notation and interface pictures.
#pragma once

#include "OutlineFont.h"

#include <filesystem>

namespace mediagen {

// Writes every picture file into `folder`; returns how many were written.
int writePictures(const OutlineFont& music, const OutlineFont& textFont, const std::filesystem::path& folder);

} // namespace mediagen
