// Driving the program's windows as a student does, and finding the open ones.
#pragma once

#include "Framework.h"

#include <QTest>

#include <array>

// The open window of a class, without building one as its accessor would.
template <class W>
W* Open() {
    return static_cast<W*>(fw::Window::Find(typeid(W)));
}

inline void CloseEveryWindow() {
    for (fw::Window* w : fw::Window::OpenWindows()) w->Close();
}

// A wide radio button takes clicks near its mark, not at its centre.
inline void Click(fw::RadioButton* r) { QTest::mouseClick(r->Widget(), Qt::LeftButton, {}, QPoint(8, r->Height() / 2)); }
inline void Click(fw::Control* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton); }

// A key of the chord drill's keypad, by its caption.
inline fw::BevelButton* Key(fw::Window* w, const std::string& caption) {
    for (const auto& c : w->Controls())
        if (auto* b = dynamic_cast<fw::BevelButton*>(c.get()); b && b->Caption() == caption) return b;
    return nullptr;
}
// "Cb" on the keypad: the letter, then one key per accidental.
inline void Type(fw::Window* w, const std::string& note) {
    Click(Key(w, note.substr(0, 1)));
    for (char c : note.substr(1)) Click(Key(w, c == 'b' ? "Flat" : "Sharp"));
}

// An answer of the interval drill: the radio button whose caption, in lower case, is the
// interval's name ("major third"); with matching false, the first one that is not.
inline fw::RadioButton* AnswerButton(fw::Window* w, const std::string& interval, bool matching = true) {
    for (const auto& c : w->Controls())
        if (auto* r = dynamic_cast<fw::RadioButton*>(c.get()))
            if ((QString::fromStdString(r->Caption()).toLower().toStdString() == interval) == matching) return r;
    return nullptr;
}

// An answer of the rhythm recognition drill: the canvas that shows answer 1 to 4.
template <class W>
fw::Canvas* AnswerCanvas(W* w, int answer) {
    return std::array<fw::Canvas*, 4>{w->Canvas1, w->Canvas4, w->Canvas5, w->Canvas6}.at(answer - 1);
}
