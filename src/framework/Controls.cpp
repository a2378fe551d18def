/*
 * Wraps Qt widgets in the framework's controls: each Control drives the geometry, visibility,
 * enabling and font of one widget made on the window's content, and the subclasses add text,
 * actions, pictures and drawing. Labels and canvases send mouse events through Mousing to the
 * handlers a drill binds, and buttons forward Qt's clicked signal to Action. Canvases, bevel
 * buttons, rectangles and lines paint themselves from values kept at construction or set later,
 * and each setter stores its value before updating the widget.
 */
#include "Controls.h"

#include "Internal.h"
#include "Runtime.h"
#include "Window.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace fw {
using namespace internal;

namespace {

// Mouse events of a label or canvas, forwarded to the program's handlers.
template <class Base>
class Mousing : public Base {
public:
    Mousing(MouseEvents* ev, QWidget* parent) : Base(parent), ev_(ev) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // Remembers whether MouseDown claimed the press; only a claimed press has its release
        // passed to MouseUp, and the flag resets then.
        taken_ = ev_->MouseDown && ev_->MouseDown(int(e->position().x()), int(e->position().y()));
        // Accepting keeps the press from reaching the parent widget.
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (taken_ && ev_->MouseUp) {
            taken_ = false;
            ev_->MouseUp(int(e->position().x()), int(e->position().y()));
        }
        e->accept();
    }
    void enterEvent(QEnterEvent*) override {
        if (ev_->MouseEnter) ev_->MouseEnter();
    }
    void leaveEvent(QEvent*) override {
        if (ev_->MouseExit) ev_->MouseExit();
    }

private:
    MouseEvents* ev_;
    bool taken_ = false;
};

class CanvasWidget : public Mousing<QWidget> {
public:
    CanvasWidget(Canvas* c, QWidget* parent) : Mousing<QWidget>(c, parent), canvas_(c) {}

protected:
    // A canvas without a backdrop paints nothing. The picture sits at the top-left corner at its
    // own size unless it exceeds the canvas: 96 by 156 in a 48 by 78 canvas draws at 48 by 78,
    // while smaller pictures are never enlarged.
    void paintEvent(QPaintEvent*) override {
        const Picture pic = canvas_->Backdrop();
        if (!pic) return;
        QPainter p(this);
        QSize size(pic.Width(), pic.Height());
        // A backdrop larger than its canvas is scaled down to fit, keeping its proportions.
        if (size.width() > width() || size.height() > height()) size.scale(this->size(), Qt::KeepAspectRatio);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), size), pic.Image());
    }

private:
    Canvas* canvas_;
};

// A bevel button whose icon stands at its left edge and whose caption is centred in
// the room right of the icon; Qt's tool button can only stack or centre the two.
class BevelWidget : public QToolButton {
public:
    // The left-icon layout applies only when IconAlign and CaptionPlacement are both 2; any other
    // pair keeps Qt's painting.
    BevelWidget(const ControlRecord& r, QWidget* parent)
        : QToolButton(parent), iconLeft_(r.IconAlign == 2 && r.CaptionPlacement == 2), iconDX_(r.IconDX) {}
    const bool iconLeft_;
    const int iconDX_;

protected:
    void paintEvent(QPaintEvent* e) override {
        if (!iconLeft_ || icon().isNull()) return QToolButton::paintEvent(e);
        QStylePainter p(this);
        QStyleOptionToolButton opt;
        initStyleOption(&opt);
        opt.text.clear();
        opt.icon = QIcon();
        p.drawComplexControl(QStyle::CC_ToolButton, opt);   // the bevel alone
        const QSize size = iconSize();
        // The icon stands iconDX_ pixels from the left, centred vertically, and the caption gets
        // the rest: in a 140 pixel button with iconDX_ 5 a 64 pixel icon covers pixels 5 to 68,
        // leaving 71 pixels from 69.
        const QRect iconRect(QPoint(iconDX_, (height() - size.height()) / 2), size);
        // A disabled button dims its icon.
        p.drawPixmap(iconRect, icon().pixmap(size, isEnabled() ? QIcon::Normal : QIcon::Disabled));
        const QRect room(iconRect.right() + 1, 0, width() - iconRect.right() - 1, height());
        style()->drawItemText(&p, room, Qt::AlignCenter, palette(), isEnabled(), text(), QPalette::ButtonText);
    }
};

class RectWidget : public QWidget {
public:
    RectWidget(const ControlRecord& r, QWidget* parent)
        : QWidget(parent), fill_(Q(r.FillColor)), tl_(Q(r.BorderTopLeft)), br_(Q(r.BorderBottomRight)),
          border_(r.BorderWidth) {}
    QColor fill_, tl_, br_;
    int border_;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), fill_);
        // Ring i is inset i pixels, so BorderWidth rings stack inwards and a width of 0 leaves a
        // plain fill. The top-left colour is drawn first, so the top-right and bottom-left corners
        // end in the bottom-right colour.
        for (int i = 0; i < border_; ++i) {
            const int r = width() - 1 - i, b = height() - 1 - i;
            p.setPen(tl_);
            p.drawLine(i, i, r, i);
            p.drawLine(i, i, i, b);
            p.setPen(br_);
            p.drawLine(i, b, r, b);
            p.drawLine(r, i, r, b);
        }
    }
};

class LineWidget : public QWidget {
public:
    LineWidget(const LineRecord& r, QWidget* parent) : QWidget(parent), rec_(r) {
        // Clicks fall through the line to whatever lies beneath.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Q(rec_.BorderColor), rec_.BorderWidth));
        // The record holds window coordinates, so the widget's own position is subtracted to draw
        // inside it.
        const QPoint o = pos();
        p.drawLine(QPoint(rec_.X1, rec_.Y1) - o, QPoint(rec_.X2, rec_.Y2) - o);
    }

private:
    LineRecord rec_;
};

// 1 centres, 2 right-aligns, any other value left-aligns; text always starts at the top.
Qt::Alignment Align(int textAlign) {
    switch (textAlign) {
    case 1: return Qt::AlignHCenter | Qt::AlignTop;
    case 2: return Qt::AlignRight | Qt::AlignTop;
    default: return Qt::AlignLeft | Qt::AlignTop;
    }
}

QString UnixLineEnds(QString text) {
    // Pairs are replaced first so "\r\n" becomes one newline, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// The widget covers the line's bounding box widened by the pen: from (10,5) to (50,5) with width 2
// gives left 10, top 5, 42 by 2.
ControlRecord FromLine(const LineRecord& r) {
    ControlRecord c;
    c.Name = r.Name;
    c.Left = std::min(r.X1, r.X2);
    c.Top = std::min(r.Y1, r.Y2);
    c.Width = std::abs(r.X2 - r.X1) + r.BorderWidth;
    c.Height = std::abs(r.Y2 - r.Y1) + r.BorderWidth;
    c.Visible = r.Visible;
    return c;
}

}  // namespace

Control::Control(Window* window, const ControlRecord& rec, QWidget* widget)
    : window_(window), widget_(widget), name_(rec.Name), font_(rec.TextFont), size_(rec.TextSize),
      bold_(rec.Bold), underline_(rec.Underline) {
    // An empty Parent name leaves parent_ unset.
    if (!rec.Parent.empty()) parent_ = window->FindControl(rec.Parent);
    // A style applies to its widget alone: the scroll bars and viewport inside get it too.
    if (QStyle* style = ContentStyle()) {
        widget_->setStyle(style);
        // Only children existing at construction get the style from this loop.
        for (QWidget* inner : widget_->findChildren<QWidget*>()) inner->setStyle(style);
    }
    widget_->setGeometry(rec.Left, rec.Top, rec.Width, rec.Height);
    widget_->setEnabled(rec.Enabled);
    ApplyFont();
    widget_->setVisible(rec.Visible);
}

int Control::Left() const { return widget_->x(); }
int Control::Top() const { return widget_->y(); }
int Control::Width() const { return widget_->width(); }
int Control::Height() const { return widget_->height(); }
void Control::SetLeft(int x) { widget_->move(x, widget_->y()); }
void Control::SetTop(int y) { widget_->move(widget_->x(), y); }
// Reads the widget's own flag relative to its parent, so a control set visible reports true even
// while its window is hidden.
bool Control::Visible() const { return widget_->isVisibleTo(widget_->parentWidget()); }
void Control::SetVisible(bool on) { widget_->setVisible(on); }
bool Control::Enabled() const { return widget_->isEnabled(); }
void Control::SetEnabled(bool on) { widget_->setEnabled(on); }
void Control::SetTextFont(const String& font) {
    font_ = font;
    ApplyFont();
}
void Control::SetTextSize(int pixels) {
    size_ = pixels;
    ApplyFont();
}
void Control::ApplyFont() {
    QFont f = MakeFont(font_, size_, bold_);
    f.setUnderline(underline_);
    widget_->setFont(f);
}
void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }
Cursor Control::MouseCursor() const {
    // Only the pointing hand reads back as FingerPointer; any other shape reads as
    // StandardPointer.
    return widget_->cursor().shape() == Qt::PointingHandCursor ? Cursor::FingerPointer : Cursor::StandardPointer;
}
void Control::SetMouseCursor(Cursor cursor) {
    widget_->setCursor(cursor == Cursor::FingerPointer ? Qt::PointingHandCursor : Qt::ArrowCursor);
}
// The argument is ignored; the widget repaints at once rather than on the next event pass, and
// FrameWait runs after.
void Control::Refresh(bool) {
    widget_->repaint();
    FrameWait();
}

// StaticText
StaticText::StaticText(Window* w, const ControlRecord& rec)
    : Control(w, rec, new Mousing<QLabel>(this, w->Content())), color_(rec.TextColor) {
    auto* label = static_cast<QLabel*>(widget_);
    // Plain text keeps captions that look like markup from being read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(rec.Multiline);
    label->setAlignment(Align(rec.TextAlign));
    SetText(rec.Text);
    SetTextColor(rec.TextColor);
}
void StaticText::SetText(const String& text) {
    // text_ keeps the string as given; only the label receives the converted line ends.
    text_ = text;
    static_cast<QLabel*>(widget_)->setText(UnixLineEnds(Q(text)));
}
void StaticText::SetTextColor(Color c) {
    color_ = c;
    QPalette pal = widget_->palette();
    pal.setColor(QPalette::WindowText, Q(c));
    widget_->setPalette(pal);
}

// PushButton
PushButton::PushButton(Window* w, const ControlRecord& rec)
    : Control(w, rec, new QPushButton(w->Content())), default_(rec.Default) {
    auto* b = static_cast<QPushButton*>(widget_);
    b->setText(Q(rec.Text));
    b->setAutoDefault(false);
    b->setDefault(false);   // Return is the window's business: it presses the visible, enabled default
    // Action is read on each click, so a handler bound after construction, as the drills do, still
    // runs.
    QObject::connect(b, &QPushButton::clicked, b, [this] {
        if (Action) Action();
    });
}
String PushButton::Caption() const { return S(static_cast<QPushButton*>(widget_)->text()); }
void PushButton::SetCaption(const String& text) { static_cast<QPushButton*>(widget_)->setText(Q(text)); }
void PushButton::Push() {
    // A hidden or disabled button ignores Push; otherwise click() emits clicked and so runs
    // Action.
    if (Visible() && Enabled()) static_cast<QPushButton*>(widget_)->click();
}

// RadioButton
RadioButton::RadioButton(Window* w, const ControlRecord& rec) : Control(w, rec, new QRadioButton(w->Content())) {
    auto* b = static_cast<QRadioButton*>(widget_);
    b->setText(Q(rec.Text));
    b->setAutoExclusive(false);   // groups follow the parent control; all may be off
    QObject::connect(b, &QRadioButton::clicked, b, [this] { UserSelected(); });
}
String RadioButton::Caption() const { return S(static_cast<QRadioButton*>(widget_)->text()); }
bool RadioButton::Value() const { return static_cast<QRadioButton*>(widget_)->isChecked(); }
// Turning one off touches no other button; turning one on clears every other radio button with the
// same Parent(), so buttons without a parent form one group.
void RadioButton::SetValue(bool on) {
    static_cast<QRadioButton*>(widget_)->setChecked(on);
    if (!on) return;
    // Selecting one deselects the others of the same parent.
    for (const auto& c : window_->Controls())
        if (auto* r = dynamic_cast<RadioButton*>(c.get()); r && r != this && r->Parent() == Parent())
            static_cast<QRadioButton*>(r->widget_)->setChecked(false);
}
// With auto-exclusivity off, Qt's click toggles an already checked button off, so SetValue(true)
// turns it back on before Action runs.
void RadioButton::UserSelected() {
    SetValue(true);
    if (Action) Action();
}

// BevelButton
BevelButton::BevelButton(Window* w, const ControlRecord& rec)
    : Control(w, rec, new BevelWidget(rec, w->Content())) {
    auto* b = static_cast<QToolButton*>(widget_);
    b->setText(Q(rec.Text));
    // Bevel buttons never take keyboard focus.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    QObject::connect(b, &QToolButton::clicked, b, [this] {
        if (Action) Action();
    });
}
String BevelButton::Caption() const { return S(static_cast<QToolButton*>(widget_)->text()); }
void BevelButton::SetCaption(const String& text) { static_cast<QToolButton*>(widget_)->setText(Q(text)); }
void BevelButton::SetIcon(const Picture& pic) {
    icon_ = pic;
    auto* b = static_cast<QToolButton*>(widget_);
    // A null picture removes the icon and switches to text only.
    if (!pic) {
        b->setIcon(QIcon());
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    b->setIcon(QIcon(QPixmap::fromImage(pic.Image())));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    if (const auto* bevel = static_cast<BevelWidget*>(b); bevel->iconLeft_) {
        // At its own size beside the caption; a large one shrinks to half the button.
        const QSize room(std::max(8, Width() / 2 - bevel->iconDX_), std::max(8, Height() - 8));
        QSize size(pic.Width(), pic.Height());
        if (size.width() > room.width() || size.height() > room.height()) size.scale(room, Qt::KeepAspectRatio);
        b->setIconSize(size);
        return;
    }
    // Otherwise the icon sits above the caption in the height left after one font line and 10
    // pixels; scaled() fits it to that box either way, so a small picture is enlarged too.
    const int room = std::max(8, Height() - b->fontMetrics().height() - 10);
    b->setIconSize(QSize(pic.Width(), pic.Height()).scaled(QSize(Width() - 8, room), Qt::KeepAspectRatio));
}

// Canvas
Canvas::Canvas(Window* w, const ControlRecord& rec) : Control(w, rec, new CanvasWidget(this, w->Content())) {
    widget_->setFocusPolicy(Qt::NoFocus);
}
void Canvas::SetBackdrop(const Picture& pic) {
    backdrop_ = pic;
    // update() only schedules a repaint; paintEvent reads the stored backdrop then.
    widget_->update();
}

// Rectangle
Rectangle::Rectangle(Window* w, const ControlRecord& rec)
    : Control(w, rec, new RectWidget(rec, w->Content())), fill_(rec.FillColor) {}
void Rectangle::SetFillColor(Color c) {
    fill_ = c;
    // The widget keeps its own copy of the colour, so both must change for the next paint.
    static_cast<RectWidget*>(widget_)->fill_ = Q(c);
    widget_->update();
}

// Line
Line::Line(Window* w, const LineRecord& rec) : Control(w, FromLine(rec), new LineWidget(rec, w->Content())) {}

// TextField
TextField::TextField(Window* w, const ControlRecord& rec) : Control(w, rec, new QLineEdit(w->Content())) {
    auto* e = static_cast<QLineEdit*>(widget_);
    e->setText(Q(rec.Text));
    // A limit of 0 or less keeps Qt's default length.
    if (rec.LimitText > 0) e->setMaxLength(rec.LimitText);
}
String TextField::Text() const { return S(static_cast<QLineEdit*>(widget_)->text()); }
void TextField::SetText(const String& text) { static_cast<QLineEdit*>(widget_)->setText(Q(text)); }
int TextField::LimitText() const { return static_cast<QLineEdit*>(widget_)->maxLength(); }
// A limit of 0 or less restores Qt's default maximum of 32767.
void TextField::SetLimitText(int n) { static_cast<QLineEdit*>(widget_)->setMaxLength(n > 0 ? n : 32767); }

// TextArea
TextArea::TextArea(Window* w, const ControlRecord& rec) : Control(w, rec, new QPlainTextEdit(w->Content())) {
    auto* e = static_cast<QPlainTextEdit*>(widget_);
    // Read-only and wrapped at the widget's width, so no horizontal scroll bar is needed.
    e->setReadOnly(true);
    e->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetText(rec.Text);
}
void TextArea::SetText(const String& text) {
    text_ = text;
    static_cast<QPlainTextEdit*>(widget_)->setPlainText(UnixLineEnds(Q(text)));
}

}  // namespace fw
