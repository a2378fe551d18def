// The three kinds of asset accessor. Every accessor of a kind does the same; it
// differs from its siblings only in its name, its file name and its own holders.
#pragma once

#include "Framework.h"

#include <functional>

namespace assets {

// Tried once per run: the flag is set before anything is looked up.
class SoundAsset {
public:
    explicit SoundAsset(const char* file);
    fw::Sound Get();

private:
    const char* file_;
    bool loaded = false;
    fw::Sound permaSound;
};

// Tried again at every call until a load succeeds; never released.
class PictureAsset {
public:
    explicit PictureAsset(const char* file) : file_(file) {}
    fw::Picture Get();

private:
    const char* file_;
    fw::Picture pic;
};

// Tried once per run, found through the application's executable file.
class TextAsset {
public:
    explicit TextAsset(const char* file);
    fw::String Get();

private:
    const char* file_;
    bool loaded = false;
    fw::String permaText;
};

// The companion finalisers of the sound and text accessors used in this run.
void RunFinalisers();

}  // namespace assets
