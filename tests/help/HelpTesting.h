// Driving link labels and menu items as the student does.
#pragma once

#include "Framework.h"
#include "Menu.h"
#include "ResourceFixture.h"
#include "wHelp.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QPlainTextEdit>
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

// The seven topics' documents in the order of their labels.
inline const char* const kTopicFiles[] = {
    "ReadMeFirstMac1.txt", "ReadMeFirstMac2.txt", "ReadMeFirstMac3.txt", "ReadMeFirstMac4.txt",
    "ReadMeFirst6.txt",    "ReadMeFirst7.txt",    "ReadMeFirstMac8.txt",
};
inline QByteArray DocumentText(const char* file) { return QByteArray("The document ") + file; }

// What the help window's text area shows, as the student reads it.
inline QString Shown(wHelp* w) { return static_cast<QPlainTextEdit*>(w->EditField1->Widget())->toPlainText(); }

// Each document with its own text: a topic that shows another's is told apart,
// which an empty or missing document would hide.
inline void WriteTopicDocuments(const fixtures::ResourceFolder& res) {
    for (const char* file : kTopicFiles) res.Text(file, DocumentText(file));
}

}  // namespace helptest
