// Framework-private helpers shared by its source files.
#pragma once

#include "Types.h"

#include <QColor>
#include <QFont>
#include <QString>

class QMenu;
class QStyle;

namespace fw::internal {

inline QString Q(const String& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
inline String S(const QString& s) { return s.toUtf8().toStdString(); }
inline QColor Q(Color c) { return QColor(c.r, c.g, c.b); }

// The program's fonts name old families; sizes are pixels so every layout holds at any DPI.
QFont MakeFont(const String& family, int pixels, bool bold = false);

double SecondsSinceStart();

// The style every control of a window's content draws with, the one a default desktop
// gives, whatever style the desktop picks; null only if Qt has no Fusion.
QStyle* ContentStyle();

// Menu enabling follows the front window; called when that may have changed.
void UpdateMenus();
// A menu is about to open from some window's menu bar.
void MenuAboutToShow(QMenu* menu);
// A dialog of the program's has closed: the front window takes the keyboard back.
void ActivateFront();

}  // namespace fw::internal
