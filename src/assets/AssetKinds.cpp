#include "AssetKinds.h"

#include "App.h"

#include <vector>

namespace assets {

namespace {
// No help page comes near this. A larger file is damaged and absent, as an unreadable one
// is: one unbroken run of a megabyte would keep the text area laying it out for a minute.
constexpr int64_t kLargestDocument = 64 * 1024;

std::vector<std::function<void()>>& Finalisers() {
    static std::vector<std::function<void()>> list;
    return list;
}
}  // namespace

void RunFinalisers() {
    for (auto& release : Finalisers()) release();
    Finalisers().clear();
}

SoundAsset::SoundAsset(const char* file) : file_(file) {
    Finalisers().push_back([this] { permaSound = fw::Sound(); });
}

fw::Sound SoundAsset::Get() {
    if (!loaded) {
        loaded = true;
        if (fw::FolderItem folder = fw::_GetApplicationBundleResources())
            permaSound = folder.Child(file_).OpenAsSound();
    }
    return permaSound;
}

fw::Picture PictureAsset::Get() {
    if (pic) return pic;
    if (fw::FolderItem folder = fw::_GetApplicationBundleResources()) pic = folder.Child(file_).OpenAsPicture();
    return pic;
}

TextAsset::TextAsset(const char* file) : file_(file) {
    Finalisers().push_back([this] { permaText.clear(); });
}

fw::String TextAsset::Get() {
    if (!loaded) {
        loaded = true;
        App* app = App::Instance();
        fw::FolderItem folder =
            app ? app->ExecutableFile().Parent().Parent().Child("Resources") : fw::FolderItem();
        const fw::FolderItem file = folder.Directory() ? folder.Child(file_) : fw::FolderItem();
        if (file && file.Length() <= kLargestDocument)
            if (auto stream = file.OpenAsTextFile()) {
                permaText = stream->ReadAll();
                stream->Close();
            }
    }
    return permaText;
}

}  // namespace assets
