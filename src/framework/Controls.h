// Controls. Each is created from a record, belongs to one window and is a member
// of that window under its name. Positions are pixels from the top-left corner of
// the window's content area; text sizes are pixel sizes (1 point = 1 pixel).
#pragma once

#include "Picture.h"
#include "Types.h"

#include <functional>

class QWidget;

namespace fw {

class Window;

// One record form for every kind; a kind reads the fields it has.
// Designated initialisers must follow this order.
struct ControlRecord {
    String Name{};
    int Left = 0, Top = 0, Width = 0, Height = 0;
    String Text{};
    String TextFont = "System";
    int TextSize = 12;
    bool Bold = false;
    bool Underline = false;
    Color TextColor{0, 0, 0};
    int TextAlign = 0;              // 0 left, 1 centre, 2 right
    bool Multiline = false;
    bool Visible = true;
    bool Enabled = true;
    bool Default = false;           // push buttons: Return presses it
    bool Cancel = false;
    String Parent{};                // the control it belongs to; radio groups follow it
    Color FillColor{255, 255, 255};
    Color BorderTopLeft{0, 0, 0};
    Color BorderBottomRight{0, 0, 0};
    int BorderWidth = 1;
    int LimitText = 0;              // text fields: 0 is no limit
    int IconAlign = 0;              // bevel buttons: 2 the icon at the left edge, IconDX in,
    int IconDX = 0;                 //   centred vertically; otherwise centred
    int CaptionPlacement = 0;       // bevel buttons: 2 the caption centred right of the icon
};

class Control {
public:
    Control(Window* window, const ControlRecord& rec, QWidget* widget);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const String& Name() const { return name_; }
    Control* Parent() const { return parent_; }
    Window* OwnerWindow() const { return window_; }

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int x);
    void SetTop(int y);
    bool Visible() const;
    void SetVisible(bool on);
    bool Enabled() const;
    void SetEnabled(bool on);
    String TextFont() const { return font_; }
    void SetTextFont(const String& font);
    int TextSize() const { return size_; }
    void SetTextSize(int pixels);
    void SetFocus();
    bool Underline() const { return underline_; }
    Cursor MouseCursor() const;
    void SetMouseCursor(Cursor cursor);
    void Refresh(bool eraseBackground = true);   // paints now, then waits for the next frame

    QWidget* Widget() const { return widget_; }

protected:
    void ApplyFont();

    Window* window_;
    QWidget* widget_;
    Control* parent_ = nullptr;
    String name_;
    String font_;
    int size_;
    bool bold_;
    bool underline_;
};

// Mouse events for labels and canvases. MouseDown's result true takes the press,
// and only then does MouseUp follow.
struct MouseEvents {
    std::function<bool(int, int)> MouseDown;
    std::function<void(int, int)> MouseUp;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
};

// Plain text, never rich text; a carriage return is shown as a new line.
class StaticText : public Control, public MouseEvents {
public:
    StaticText(Window* w, const ControlRecord& rec);
    String Text() const { return text_; }   // as set, carriage returns included
    void SetText(const String& text);
    Color TextColor() const { return color_; }
    void SetTextColor(Color c);

private:
    String text_;
    Color color_;
};

class PushButton : public Control {
public:
    PushButton(Window* w, const ControlRecord& rec);
    String Caption() const;
    void SetCaption(const String& text);
    bool Default() const { return default_; }
    void Push();   // as a click: only when visible and enabled
    std::function<void()> Action;

private:
    bool default_;
};

class RadioButton : public Control {
public:
    RadioButton(Window* w, const ControlRecord& rec);
    String Caption() const;
    bool Value() const;
    void SetValue(bool on);   // raises no Action
    std::function<void()> Action;

private:
    void UserSelected();
};

class BevelButton : public Control {
public:
    BevelButton(Window* w, const ControlRecord& rec);
    String Caption() const;
    void SetCaption(const String& text);
    Picture Icon() const { return icon_; }
    void SetIcon(const Picture& pic);
    std::function<void()> Action;

private:
    Picture icon_;
};

class Canvas : public Control, public MouseEvents {
public:
    Canvas(Window* w, const ControlRecord& rec);
    Picture Backdrop() const { return backdrop_; }
    void SetBackdrop(const Picture& pic);

private:
    Picture backdrop_;
};

class Rectangle : public Control {
public:
    Rectangle(Window* w, const ControlRecord& rec);
    Color FillColor() const { return fill_; }
    void SetFillColor(Color c);

private:
    Color fill_;
};

// A line from (X1, Y1) to (X2, Y2); its record's Left/Top/Width/Height are ignored.
struct LineRecord {
    String Name{};
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    Color BorderColor{0, 0, 0};
    int BorderWidth = 1;
    bool Visible = true;
};

class Line : public Control {
public:
    Line(Window* w, const LineRecord& rec);
};

class TextField : public Control {
public:
    TextField(Window* w, const ControlRecord& rec);
    String Text() const;
    void SetText(const String& text);
    int LimitText() const;
    void SetLimitText(int n);
};

// Read-only plain text: never rich text or HTML. Lines wrap at its width, and
// CR, LF and CR LF line ends all show as new lines.
class TextArea : public Control {
public:
    TextArea(Window* w, const ControlRecord& rec);
    String Text() const { return text_; }   // as set, line ends untouched
    void SetText(const String& text);

private:
    String text_;
};

}  // namespace fw
