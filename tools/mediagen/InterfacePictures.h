// The program's own pictures: title banner, ear, LISTEN icon and award.
#pragma once

#include "OutlineFont.h"

#include <QImage>

namespace mediagen {

QImage titleBanner(const OutlineFont& textFont, const OutlineFont& music);
QImage earPicture();
QImage listenIcon();
QImage awardPicture(const OutlineFont& music);

} // namespace mediagen
