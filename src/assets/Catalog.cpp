/*
 * Defines one accessor function per asset listed in AssetFamilies.inc. Each holds its own
 * function-local static holder, built on the first call, so a sound or text holder registers its
 * finaliser only once its accessor is used.
 */
#include "Catalog.h"

#define SOUND_ASSET(name, file) \
    fw::Sound name() {                       \
        static assets::SoundAsset asset(file); \
        return asset.Get();                  \
    }
#define PICTURE_ASSET(name, file) \
    fw::Picture name() {                       \
        static assets::PictureAsset asset(file); \
        return asset.Get();                    \
    }
#define TEXT_ASSET(name, file) \
    fw::String name() {                     \
        static assets::TextAsset asset(file); \
        return asset.Get();                 \
    }
#include "AssetFamilies.inc"
