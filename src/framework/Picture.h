// A shared picture, compared by identity.
#pragma once

#include "Types.h"

#include <memory>

class QImage;

namespace fw {

class Picture {
public:
    Picture() = default;

    explicit operator bool() const { return img_ != nullptr; }
    bool operator==(const Picture& o) const { return img_ == o.img_; }

    int Width() const;
    int Height() const;
    const QImage& Image() const;   // only for the framework's own drawing

    // Decodes by content, whatever the file's extension; none on failure.
    static Picture Load(const String& path);

private:
    explicit Picture(std::shared_ptr<const QImage> img) : img_(std::move(img)) {}
    std::shared_ptr<const QImage> img_;
};

}  // namespace fw
