/*
 * Wraps plain file paths as FolderItem values that answer questions about existence, type and size
 * through stat, and that open contents as sound, picture or text. An empty path stands for none,
 * and every query on it gives false, zero or none. Text is read whole into a TextInputStream,
 * which decodes it only when ReadAll is called. ExecutableFile finds the running program unless a
 * testing override is set, and the resources folder is found two levels above it.
 */
#include "Files.h"

#include "Internal.h"
#include "Testing.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <sys/stat.h>

namespace fw {
using namespace internal;

namespace {
String& ExecutableOverride() {
    static String path;
    return path;
}
}  // namespace

String TextInputStream::ReadAll() {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(QByteArrayView(bytes_.data(), qsizetype(bytes_.size())));
    // Any invalid UTF-8 sequence makes the whole file Latin-1, which maps each byte to one
    // character and cannot fail.
    if (utf8.hasError()) text = QString::fromLatin1(bytes_.data(), qsizetype(bytes_.size()));
    return S(text);
}

String FolderItem::Name() const {
    auto slash = path_.find_last_of('/');
    return slash == String::npos ? path_ : path_.substr(slash + 1);
}

FolderItem FolderItem::Parent() const {
    if (path_.empty()) return {};
    String p = path_;
    while (p.size() > 1 && p.back() == '/') p.pop_back();
    // For example, "/a/b/" trims to "/a/b" and gives "/a"; "/a" gives "/"; "/" gives itself; a
    // name without a slash gives none.
    auto slash = p.find_last_of('/');
    if (slash == String::npos) return {};
    return FolderItem(slash == 0 ? String("/") : p.substr(0, slash));
}

FolderItem FolderItem::Child(const String& name) const {
    // A child is one plain name: nothing that would climb out of the folder.
    if (path_.empty() || name.empty() || name == "." || name == ".." ||
        name.find('/') != String::npos || name.find('\0') != String::npos)
        return {};
    // This avoids a doubled slash: "/" with "a" gives "/a".
    return FolderItem(path_.back() == '/' ? path_ + name : path_ + "/" + name);
}

bool FolderItem::Exists() const {
    struct stat st{};
    return !path_.empty() && stat(path_.c_str(), &st) == 0;
}

bool FolderItem::Directory() const {
    struct stat st{};
    return !path_.empty() && stat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Sound FolderItem::OpenAsSound() const { return path_.empty() ? Sound() : Sound::Load(path_); }
Picture FolderItem::OpenAsPicture() const { return path_.empty() ? Picture() : Picture::Load(path_); }

int64_t FolderItem::Length() const {
    struct stat st{};
    // A missing path, a folder and an empty file all give 0.
    if (path_.empty() || stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
    return st.st_size;
}

std::unique_ptr<TextInputStream> FolderItem::OpenAsTextFile() const {
    struct stat st{};
    if (path_.empty() || stat(path_.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return nullptr;
    QFile f(Q(path_));
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    QByteArray bytes = f.readAll();
    return std::make_unique<TextInputStream>(bytes.toStdString());
}

FolderItem ExecutableFile() {
    if (!ExecutableOverride().empty()) return FolderItem(ExecutableOverride());
    // Qt reads /proc/self/exe: the real path, never argv[0] or the working directory.
    QString path = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    return path.isEmpty() ? FolderItem() : FolderItem(S(path));
}

FolderItem _GetApplicationBundleResources() {
    // For example, "/opt/App/bin/prog" gives "/opt/App/Resources", which is kept only if it is an
    // existing folder.
    FolderItem res = ExecutableFile().Parent().Parent().Child("Resources");
    return res.Directory() ? res : FolderItem();
}

namespace testing {
void SetExecutablePath(const String& path) { ExecutableOverride() = path; }
}  // namespace testing

}  // namespace fw
