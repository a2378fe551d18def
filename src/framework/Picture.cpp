#include "Picture.h"

#include <QFile>
#include <QImage>
#include <QtEndian>
#include <QImageReader>

#include <sys/stat.h>

#include <cstdlib>

namespace fw {

int Picture::Width() const { return img_ ? img_->width() : 0; }
int Picture::Height() const { return img_ ? img_->height() : 0; }
const QImage& Picture::Image() const {
    static const QImage none;
    return img_ ? *img_ : none;
}

namespace {
// Qt's BMP decoder draws a cut-short file in part without reporting it: the pixel
// rows the header promises must all be in the file.
bool BmpFitsFile(const String& path, long long fileSize) {
    QFile file(QString::fromUtf8(path.c_str()));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray h = file.read(38);
    if (!h.startsWith("BM")) return true;   // not BMP: its own decoder reports damage
    if (h.size() < 26) return false;
    auto u16 = [&](int at) { return qFromLittleEndian<quint16>(h.constData() + at); };
    auto u32 = [&](int at) { return qFromLittleEndian<quint32>(h.constData() + at); };
    const long long offset = u32(10), header = u32(14);
    long long width, height, bits, compression = 0, imageSize = 0;
    if (header == 12) {
        width = u16(18), height = u16(20), bits = u16(24);
    } else {
        if (h.size() < 38) return false;
        width = qint32(u32(18)), height = qint32(u32(22)), bits = u16(28), compression = u32(30), imageSize = u32(34);
    }
    const bool plain = compression == 0 || compression == 3 || compression == 6;   // rows as they are
    const double rowBytes = double((width * bits + 31) / 32 * 4);
    const double data = plain ? rowBytes * double(std::llabs(height)) : double(imageSize);
    return width >= 0 && double(offset) + data <= double(fileSize);
}
}  // namespace

Picture Picture::Load(const String& path) {
    struct stat st{};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return {};
    if (!BmpFitsFile(path, st.st_size)) return {};
    QImageReader reader(QString::fromUtf8(path.c_str()));
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull()) return {};
    // Most pictures are notation in shades of grey: one byte a pixel keeps every pixel
    // at a quarter of the memory, and draws the same.
    if (!img.hasAlphaChannel() && img.isGrayscale()) img.convertTo(QImage::Format_Grayscale8);
    return Picture(std::make_shared<const QImage>(std::move(img)));
}

}  // namespace fw
