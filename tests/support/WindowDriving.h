// Driving the program's windows as a student does, and finding the open ones.
#pragma once

#include "Framework.h"

#include <QTest>

// The open window of a class, without building one as its accessor would.
template <class W>
W* Open() {
    return static_cast<W*>(fw::Window::Find(typeid(W)));
}

// A wide radio button takes clicks near its mark, not at its centre.
inline void Click(fw::RadioButton* r) { QTest::mouseClick(r->Widget(), Qt::LeftButton, {}, QPoint(8, r->Height() / 2)); }
inline void Click(fw::Control* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton); }
