#include "Picture.h"

#include <QImage>
#include <QImageReader>

#include <sys/stat.h>

namespace fw {

int Picture::Width() const { return img_ ? img_->width() : 0; }
int Picture::Height() const { return img_ ? img_->height() : 0; }
const QImage& Picture::Image() const {
    static const QImage none;
    return img_ ? *img_ : none;
}

Picture Picture::Load(const String& path) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return {};
    QImageReader reader(QString::fromUtf8(path.c_str()));
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) return {};
    return Picture(std::make_shared<const QImage>(std::move(img)));
}

}  // namespace fw
