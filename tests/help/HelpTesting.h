// Driving link labels and menu items as the student does.
#pragma once

#include "Framework.h"
#include "Menu.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QTest>

namespace helptest {

inline void Enter(fw::Control* c) {
    QEnterEvent ev(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(c->Widget(), &ev);
}
inline void Leave(fw::Control* c) {
    QEvent ev(QEvent::Leave);
    QApplication::sendEvent(c->Widget(), &ev);
}
inline void Click(fw::Control* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton, {}, QPoint(3, 3)); }

inline void Choose(fw::MenuItem* item) { item->Action()->trigger(); }

template <class W>
W* Open() {
    return static_cast<W*>(fw::Window::Find(typeid(W)));
}

}  // namespace helptest
