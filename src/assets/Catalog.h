// One accessor per asset, named after it. The lists live one file per family.
#pragma once

#include "AssetKinds.h"

#define SOUND_ASSET(name, file) fw::Sound name();
#define PICTURE_ASSET(name, file) fw::Picture name();
#define TEXT_ASSET(name, file) fw::String name();
#include "AssetFamilies.inc"
#undef SOUND_ASSET
#undef PICTURE_ASSET
#undef TEXT_ASSET
