// Windows: one instance per class, built by its accessor, closed (never hidden)
// when left. A closed window stays valid until every handler running on it returns.
#pragma once

#include "Controls.h"
#include "MenuItems.h"
#include "Sound.h"
#include "Types.h"

#include <functional>
#include <map>
#include <typeindex>
#include <vector>

class QMainWindow;
class QWidget;

namespace fw {

struct WindowRecord {
    String Title{};
    int Width = 0, Height = 0;
    int Placement = 0;          // 0 the system's default place, 2 centred on the primary screen
    bool CloseButton = false;
    bool MinimizeButton = true;
    Color BackColor{255, 255, 255};
    bool Visible = true;
};

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Events, run by the framework while it builds and closes the window.
    virtual void Layout() {}
    virtual void CreateControls() {}
    virtual void AddMenuHandlers() {}
    virtual void Event_Open() {}
    virtual void Event_Close() {}
    virtual void Event_EnableMenuItems() {}

    void Show();    // brings the window to the front; no second Open
    void Close();   // Event_Close at once, off screen; the accessor then builds a new one
    bool IsClosed() const { return closed_; }

    int Width() const;
    int Height() const;
    void SetWidth(int w);
    void SetHeight(int h);
    int Left() const;
    int Top() const;
    String Title() const;

    fw::MenuBar* MenuBar() const { return menuBar_; }
    void SetMenuBar(fw::MenuBar* bar);
    void ApplyRecord(const WindowRecord& rec);
    void _AddMenuHandler(const String& name, std::function<bool()> handler);

    // Waits. Each returns false once this window has been closed or the program
    // is quitting: the handler then does nothing more.
    bool Yield();
    bool WaitFor(const Sound& sound);   // sleeps until the sound ends or an event arrives
    bool PlayAndWait(Sound sound, int volume);   // sets the volume, plays, then waits as WaitFor
    bool Pause(int passes);             // that many yields

    // Framework side.
    QMainWindow* Widget() const;
    QWidget* Content() const;
    Control* FindControl(const String& name) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
    bool RunningHandlers() const { return running_ > 0; }
    bool HandleMenu(const String& name);
    PushButton* DefaultButton() const;

    template <class T>
    static T* Implicit() {
        if (Window* w = Find(typeid(T))) return static_cast<T*>(w);
        T* w = new T;
        w->Build(typeid(T));
        return w;
    }
    static Window* Find(std::type_index cls);
    static Window* Front();
    static std::vector<Window*> OpenWindows();
    static void DestroyAll();

    // A scope in which a handler of this window runs.
    class Running {
    public:
        explicit Running(Window* w);
        ~Running();
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;

    private:
        Window* w_;
    };

protected:
    template <class C, class R>
    C* New(const R& rec) {
        C* c = new C(this, rec);
        Adopt(c);
        return c;
    }

    template <class T>
    std::function<void()> Bind(void (T::*fn)()) {
        T* self = static_cast<T*>(this);
        return [self, fn] { Running r(self); (self->*fn)(); };
    }
    template <class T>
    std::function<bool(int, int)> Bind(bool (T::*fn)(int, int)) {
        T* self = static_cast<T*>(this);
        return [self, fn](int x, int y) { Running r(self); return (self->*fn)(x, y); };
    }
    template <class T>
    std::function<void(int, int)> Bind(void (T::*fn)(int, int)) {
        T* self = static_cast<T*>(this);
        return [self, fn](int x, int y) { Running r(self); (self->*fn)(x, y); };
    }
    template <class T>
    std::function<bool()> Bind(bool (T::*fn)()) {
        T* self = static_cast<T*>(this);
        return [self, fn] { Running r(self); return (self->*fn)(); };
    }

private:
    friend class WindowWidget;
    void Build(std::type_index cls);
    void Adopt(Control* c);
    void FitSize();
    void ScheduleDelete();

    class WindowWidget* widget_;
    QWidget* content_;
    fw::MenuBar* menuBar_ = nullptr;
    WindowRecord record_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<String, std::function<bool()>> menuHandlers_;
    std::type_index class_ = typeid(void);
    int running_ = 0;
    bool closed_ = false;
};

}  // namespace fw
