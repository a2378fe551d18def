#include "Window.h"

#include "Application.h"
#include "Internal.h"
#include "Runtime.h"

#include <QCloseEvent>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <algorithm>
#include <set>

namespace fw {
namespace internal {
// A dark desktop style fills buttons and indicators with its own dark colours whatever
// the palette says; the content's controls draw with the style a default desktop gives.
// Made once; the application owns it.
QStyle* ContentStyle() {
    static QStyle* const style = [] {
        QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"));
        if (fusion) fusion->setParent(qApp);
        return fusion;
    }();
    return style;
}
}  // namespace internal
using namespace internal;

namespace {
struct Registry {
    std::map<std::type_index, Window*> byClass;   // open windows, one per class
    std::vector<Window*> order;                    // open windows, front last
    std::set<Window*> alive;                       // every window object not yet deleted
};
Registry& Reg() {
    static Registry r;
    return r;
}

// Records give windows light, often white, backgrounds; a dark desktop scheme would
// draw their labels white on white. Their content keeps the light palette a default
// desktop gives, whatever the scheme; menus and dialogs follow the desktop.
const QPalette& LightPalette() {
    static const QPalette light = [] {
        const QStyle* style = ContentStyle();
        QPalette p = style ? style->standardPalette() : QApplication::style()->standardPalette();
        // Every role counts as set, so none falls back to the desktop's scheme.
        for (int g = 0; g < QPalette::NColorGroups; ++g)
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                if (r == QPalette::NoRole) continue;
                const auto group = QPalette::ColorGroup(g);
                const auto role = QPalette::ColorRole(r);
                p.setBrush(group, role, p.brush(group, role));
            }
        return p;
    }();
    return light;
}
void ToFront(Window* w) {
    auto& o = Reg().order;
    o.erase(std::remove(o.begin(), o.end(), w), o.end());
    o.push_back(w);
}
}  // namespace

class WindowWidget : public QMainWindow {
public:
    explicit WindowWidget(Window* owner) : owner_(owner) {}

protected:
    void closeEvent(QCloseEvent* ev) override {
        ev->ignore();   // without a close box the window manager's request is refused
        if (owner_->record_.CloseButton && !owner_->closed_) owner_->Close();
    }
    void keyPressEvent(QKeyEvent* ev) override {
        if (ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) {
            if (PushButton* b = owner_->DefaultButton()) {
                b->Push();
                return;
            }
        }
        QMainWindow::keyPressEvent(ev);
    }
    void changeEvent(QEvent* ev) override {
        if (ev->type() == QEvent::ActivationChange && isActiveWindow() && !owner_->closed_) {
            ToFront(owner_);
            UpdateMenus();
        }
        QMainWindow::changeEvent(ev);
    }

private:
    Window* owner_;
};

Window::Window() : widget_(new WindowWidget(this)), content_(new QWidget) {
    Reg().alive.insert(this);
    widget_->setCentralWidget(content_);
    widget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    content_->setAutoFillBackground(true);
}

Window::~Window() {
    Reg().alive.erase(this);
    controls_.clear();
    delete widget_;
}

void Window::Build(std::type_index cls) {
    class_ = cls;
    // The application's Open event comes before the first window. Once the program
    // quits (a refused start among others) no window is built: the accessor hands
    // back an empty one that is already closed.
    if (Application* app = Application::Current()) app->OpenOnce();
    if (Quitting()) {
        closed_ = true;
        return;
    }
    Reg().byClass[cls] = this;
    Running scope(this);
    Layout();
    CreateControls();
    AddMenuHandlers();
    fw::MenuBar* bar = menuBar_;
    if (!bar && Application::Current()) bar = Application::Current()->MenuBar();
    if (bar) widget_->setMenuBar(bar->BuildQtBar());
    FitSize();
    if (record_.Placement == 2) {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            QRect area = screen->availableGeometry();
            QSize size = widget_->sizeHint();
            widget_->move(area.center() - QPoint(size.width() / 2, size.height() / 2));
        }
    }
    if (record_.Visible) {
        widget_->show();
        // Without a window manager a shown window is never activated, and Qt then
        // matches no shortcut until the student clicks. A window manager may refuse.
        widget_->activateWindow();
        ToFront(this);
    }
    UpdateMenus();
    Event_Open();
}

void Window::ApplyRecord(const WindowRecord& rec) {
    record_ = rec;
    // Given no title, the window system would show the application's name; a blank shows nothing.
    widget_->setWindowTitle(rec.Title.empty() ? QStringLiteral(" ") : Q(rec.Title));
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (rec.MinimizeButton) flags |= Qt::WindowMinimizeButtonHint;
    if (rec.CloseButton) flags |= Qt::WindowCloseButtonHint;
    widget_->setWindowFlags(flags);
    QPalette pal = LightPalette();
    pal.setColor(QPalette::Window, Q(rec.BackColor));
    content_->setPalette(pal);
    FitSize();
}

void Window::FitSize() {
    content_->setFixedSize(record_.Width, record_.Height);
    widget_->adjustSize();
}

void Window::SetMenuBar(fw::MenuBar* bar) { menuBar_ = bar; }

void Window::Show() {
    if (closed_) return;
    widget_->show();
    widget_->raise();
    widget_->activateWindow();
    ToFront(this);
    UpdateMenus();
}

void Window::Close() {
    if (closed_) return;
    {
        Running scope(this);
        Event_Close();
        closed_ = true;
        auto it = Reg().byClass.find(class_);
        if (it != Reg().byClass.end() && it->second == this) Reg().byClass.erase(it);
        auto& o = Reg().order;
        o.erase(std::remove(o.begin(), o.end(), this), o.end());
        widget_->hide();
    }
    UpdateMenus();
}

int Window::Width() const { return record_.Width; }
int Window::Height() const { return record_.Height; }
void Window::SetWidth(int w) {
    record_.Width = w;
    FitSize();
}
void Window::SetHeight(int h) {
    record_.Height = h;
    FitSize();
}
int Window::Left() const { return widget_->geometry().left(); }
int Window::Top() const { return widget_->geometry().top(); }
String Window::Title() const { return record_.Title; }

void Window::_AddMenuHandler(const String& name, std::function<bool()> handler) {
    menuHandlers_[name] = std::move(handler);
}

bool Window::HandleMenu(const String& name) {
    auto it = menuHandlers_.find(name);
    if (it == menuHandlers_.end()) return false;
    it->second();
    return true;
}

bool Window::Yield() {
    if (closed_ || Quitting()) return false;
    YieldOnce();
    return !closed_ && !Quitting();
}

bool Window::WaitFor(const Sound& sound) {
    // Sleeps until the sound is due to end or an event comes, rather than waking every millisecond.
    while (sound.IsPlaying()) {
        if (closed_ || Quitting()) return false;
        AwaitEvents(sound.TimeLeft());
    }
    return !closed_ && !Quitting();
}

bool Window::PlayAndWait(Sound sound, int volume) {
    sound.SetVolume(volume);
    sound.Play();
    return WaitFor(sound);
}

bool Window::Pause(int passes) {
    for (int i = 0; i < passes; ++i)
        if (!Yield()) return false;
    return !closed_ && !Quitting();
}

QMainWindow* Window::Widget() const { return widget_; }
QWidget* Window::Content() const { return content_; }

Control* Window::FindControl(const String& name) const {
    for (const auto& c : controls_)
        if (c->Name() == name) return c.get();
    return nullptr;
}

PushButton* Window::DefaultButton() const {
    for (const auto& c : controls_)
        if (auto* b = dynamic_cast<PushButton*>(c.get()))
            if (b->Default() && b->Visible() && b->Enabled()) return b;
    return nullptr;
}

void Window::Adopt(Control* c) { controls_.emplace_back(c); }

Window* Window::Find(std::type_index cls) {
    auto it = Reg().byClass.find(cls);
    return it == Reg().byClass.end() ? nullptr : it->second;
}

// The window last brought to the front: by the program (a window that comes on screen
// and Show), by the window system's activation, or by opening a menu of its own bar.
// Activation alone cannot tell: without a window manager a new window never becomes active.
Window* Window::Front() { return Reg().order.empty() ? nullptr : Reg().order.back(); }

namespace internal {
void MenuAboutToShow(QMenu* menu) {
    // A menu is shared by every window's bar; the bar that opens it is the active one
    // of its window, so that window's own enabling shows and gets the chosen item.
    for (Window* w : Window::OpenWindows())
        if (auto* bar = qobject_cast<QMenuBar*>(w->Widget()->menuWidget()))
            if (bar->activeAction() && bar->activeAction() == menu->menuAction()) {
                ToFront(w);
                break;
            }
    UpdateMenus();
}

void ActivateFront() {
    // Without a window manager nobody gets the keyboard when a dialog closes, and Qt
    // then matches no shortcut until the student clicks. A window manager may refuse.
    if (Window* w = Window::Front()) w->Widget()->activateWindow();
}
}  // namespace internal

std::vector<Window*> Window::OpenWindows() { return Reg().order; }

void Window::ScheduleDelete() {
    // Deleted from the event loop once nothing of this window is on the stack.
    QTimer::singleShot(0, qApp, [this] {
        if (Reg().alive.count(this) && running_ == 0) delete this;
    });
}

void Window::DestroyAll() {
    for (Window* w : std::vector<Window*>(Reg().order)) w->Close();
    while (!Reg().alive.empty()) delete *Reg().alive.begin();
}

Window::Running::Running(Window* w) : w_(w) { ++w_->running_; }
Window::Running::~Running() {
    if (--w_->running_ == 0 && w_->closed_) w_->ScheduleDelete();
}

}  // namespace fw
