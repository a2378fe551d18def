// Files by plain path: no URLs, no shell, "#" is an ordinary character.
#pragma once

#include "Picture.h"
#include "Sound.h"
#include "Types.h"

#include <memory>

namespace fw {

class TextInputStream {
public:
    explicit TextInputStream(String bytes) : bytes_(std::move(bytes)) {}
    String ReadAll();   // UTF-8; a file that is not valid UTF-8 is read as Latin-1
    void Close() { bytes_.clear(); }

private:
    String bytes_;
};

class FolderItem {
public:
    FolderItem() = default;   // none
    explicit FolderItem(String path) : path_(std::move(path)) {}

    explicit operator bool() const { return !path_.empty(); }
    const String& Path() const { return path_; }
    String Name() const;

    FolderItem Parent() const;
    FolderItem Child(const String& name) const;
    bool Exists() const;
    bool Directory() const;
    int64_t Length() const;   // bytes of a regular file; 0 when it is none

    Sound OpenAsSound() const;
    Picture OpenAsPicture() const;
    std::unique_ptr<TextInputStream> OpenAsTextFile() const;

private:
    String path_;
};

// The folder "Resources" beside the folder that holds the executable; none when missing.
FolderItem _GetApplicationBundleResources();

// The running executable, found from its real path.
FolderItem ExecutableFile();

}  // namespace fw
