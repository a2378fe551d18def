// Menus. One set of item objects serves every window's menu bar, so an item's
// enabled state and shortcut are the same wherever it is shown.
#pragma once

#include "Types.h"

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace fw {

class MenuItem {
public:
    MenuItem();
    virtual ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const String& Name() const { return name_; }
    void SetName(const String& name) { name_ = name; }
    String Text() const;
    void SetText(const String& text);
    bool AutoEnable() const { return autoEnable_; }
    void SetAutoEnable(bool on) { autoEnable_ = on; }
    String KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(const String& shortcut);   // "Cmd+Q" is Ctrl+Q here
    String CommandKey() const { return commandKey_; }
    void SetCommandKey(const String& key);
    bool Enabled() const;
    void SetEnabled(bool on);

    // Takes ownership. An item appended to the bar becomes a menu.
    void Append(MenuItem* item);
    MenuItem* Child(const String& name) const;     // direct children only
    MenuItem* _Lookup(const String& name);          // by Name, at any depth
    const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }

    QAction* Action() const { return action_; }
    QMenu* QtMenu() const { return menu_; }

protected:
    virtual bool IsBar() const { return false; }

private:
    void BecomeMenu();

    String name_, shortcut_, commandKey_;
    bool autoEnable_ = true;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

class QuitMenuItem : public MenuItem {};
class AppleMenuItem : public MenuItem {};

class MenuBar : public MenuItem {
public:
    virtual void Constructor() {}
    // Builds a Qt menu bar showing this bar's menus, for one window.
    QMenuBar* BuildQtBar() const;

    // Enabling as the menus are about to be used: AutoEnable items on, the rest off,
    // then the application's and the front window's handlers.
    void UpdateEnabling();

protected:
    bool IsBar() const override { return true; }
};

}  // namespace fw
