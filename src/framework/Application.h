// The application object: its events, its menu bar and its menu handlers.
#pragma once

#include "Files.h"
#include "MenuItems.h"

#include <functional>
#include <map>

namespace fw {

class Application {
public:
    Application();
    virtual ~Application();

    virtual void Event_Open() {}
    virtual void Event_EnableMenuItems() {}

    fw::MenuBar* MenuBar() const { return menuBar_; }
    void SetMenuBar(fw::MenuBar* bar) { menuBar_ = bar; }
    FolderItem ExecutableFile() const { return fw::ExecutableFile(); }
    void _AddMenuHandler(const String& name, std::function<bool()> handler);

    static void Register(Application* app);
    static Application* Current();

    // Framework side: the Open event runs once, before the first window is built.
    void OpenOnce();
    bool HandleMenu(const String& name);

private:
    fw::MenuBar* menuBar_ = nullptr;
    bool opened_ = false;
    std::map<String, std::function<bool()>> menuHandlers_;
};

}  // namespace fw
