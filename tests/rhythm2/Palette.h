// Building an answer on the dictation window's real palette, as the student does:
// a press on each element's canvas, and every message box read and dismissed.
#pragma once

#include "Catalog.h"
#include "wRhythm2.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <map>

namespace palette {

inline void Click(fw::Control* c) { QTest::mouseClick(c->Widget(), Qt::LeftButton); }

// Accepts each message box as soon as it is up and keeps its text.
class Messages {
public:
    Messages() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer_.start();
    }
    QStringList texts;

private:
    QTimer timer_;
};

// One short token per palette canvas: time signatures "24" "34" "44", notes
// "W" "H" "Q" "E" "S", rests in lower case, "." the dot, "x" delete.
inline fw::Canvas* CanvasOf(wRhythm2* w, const QString& token) {
    const std::map<QString, fw::Canvas*> canvases{
        {"24", w->Canvas14}, {"34", w->Canvas15}, {"44", w->Canvas16}, {"W", w->Canvas1}, {"H", w->Canvas4},
        {"Q", w->Canvas5},   {"E", w->Canvas6},   {"S", w->Canvas7},   {"w", w->Canvas8}, {"h", w->Canvas9},
        {"q", w->Canvas10},  {"e", w->Canvas11},  {"s", w->Canvas12},  {".", w->Canvas13}, {"x", w->Canvas2}};
    return canvases.at(token);
}

// The picture a slot should show for a token; a note token with "." is its dotted form.
inline fw::Picture PictureOf(const QString& token) {
    const std::map<QString, fw::Picture (*)()> pictures{
        {"24", &R224Time},       {"34", &R234Time},        {"44", &R244Time},          {"W", &R2WholeNote},
        {"H", &R2HalfNote},      {"Q", &R2QuarterNote},    {"E", &R2EighthNote},       {"S", &R2SixteenthNote},
        {"w", &R2WholeRest},     {"h", &R2HalfRest},       {"q", &R2QuarterRest},      {"e", &R2EighthRest},
        {"s", &R2SixteenthRest}, {"H.", &R2DottedHalf},    {"Q.", &R2DottedQuarter},   {"E.", &R2DottedEighth},
        {"S.", &R2DottedSixteenth}};
    return pictures.at(token)();
}

// "44 S*3 Q" is "44 S S S Q".
inline QStringList Tokens(const QString& clicks) {
    QStringList out;
    for (const QString& t : clicks.split(' ', Qt::SkipEmptyParts)) {
        const int star = t.indexOf('*');
        for (int i = 0; i < (star < 0 ? 1 : t.mid(star + 1).toInt()); ++i) out << (star < 0 ? t : t.left(star));
    }
    return out;
}

inline QStringList Press(wRhythm2* w, const QString& clicks) {
    Messages messages;
    for (const QString& t : Tokens(clicks)) Click(CanvasOf(w, t));
    return messages.texts;
}

// The clicks that spell a notation string: each code's element, a dotted one as
// its note then the dot.
inline QString ClicksFor(const fw::String& notation) {
    const std::pair<const char*, const char*> codes[] = {
        {"24TIME", "24"},    {"34TIME", "34"},    {"44TIME", "44"},   {"WHOLEN", "W"},    {"HALFNO", "H"},
        {"QUARTE", "Q"},     {"EIGHTH", "E"},     {"SIXTEE", "S"},    {"WHOLER", "w"},    {"HALFRE", "h"},
        {"QUARTR", "q"},     {"EIGHTR", "e"},     {"SIXTER", "s"},    {"DOTHAL", "H ."},  {"DOTQUA", "Q ."},
        {"DOTEIGH", "E ."},  {"DOTSIX", "S ."}};
    QString rest = QString::fromStdString(notation), clicks;
    while (!rest.isEmpty()) {
        bool found = false;
        for (auto [code, tokens] : codes)
            if (rest.startsWith(code)) {
                clicks += QString(tokens) + " ";
                rest = rest.mid(int(strlen(code)));
                found = true;
                break;
            }
        if (!found) return {};
    }
    return clicks.trimmed();
}

// Presents problem n: every other problem counts as asked while it is drawn.
inline void PresentProblem(wRhythm2* w, int n) {
    const auto asked = w->bProblemAsked;
    w->bProblemAsked.fill(true);
    w->bProblemAsked[size_t(n)] = false;
    w->mSelectProblem();
    w->bProblemAsked = asked;
    w->bProblemAsked[size_t(n)] = true;
}

}  // namespace palette
