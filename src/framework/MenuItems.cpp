/*
 * Builds menus from MenuItem trees in which each item owns a QAction, and also a QMenu once it has
 * children or sits on the bar. Triggering an item passes its Name to the front window's HandleMenu
 * first, and to the application when the window does not take it. BuildQtBar makes a fresh Qt bar
 * for each window, holding the same QMenu objects. UpdateEnabling resets each item that is not a
 * menu to its AutoEnable flag, then lets the application's handler and then the front window's
 * handler adjust it.
 */
#include "MenuItems.h"

#include "Application.h"
#include "Internal.h"
#include "Window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace fw {
using namespace internal;

namespace {
// "Cmd+Q" and a command key "Q" both mean Ctrl+Q on Linux.
QKeySequence ToKeys(String shortcut) {
    // Only a leading "Cmd+" is rewritten: "Cmd+Shift+S" becomes "Ctrl+Shift+S".
    if (shortcut.rfind("Cmd+", 0) == 0) shortcut = "Ctrl+" + shortcut.substr(4);
    return QKeySequence(Q(shortcut));
}

MenuItem* FindIn(MenuItem* item, const String& name) {
    // The search is depth first, checking the item before its children, so the first item in that
    // order wins when names repeat.
    if (item->Name() == name) return item;
    for (const auto& c : item->Children())
        if (MenuItem* hit = FindIn(c.get(), name)) return hit;
    return nullptr;
}

void Enable(MenuItem* item) {
    if (!item->QtMenu()) item->SetEnabled(item->AutoEnable());
    for (const auto& c : item->Children()) Enable(c.get());
}
}  // namespace

MenuItem::MenuItem() : action_(new QAction) {
    // The action is the context object, so the connection goes away when the destructor deletes
    // the action.
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        // The front window's handler for the item comes first, then the application's.
        Window* front = Window::Front();
        if (front && front->HandleMenu(name_)) return;
        if (Application* app = Application::Current()) app->HandleMenu(name_);
    });
}

MenuItem::~MenuItem() {
    children_.clear();
    delete menu_;
    delete action_;
}

String MenuItem::Text() const { return S(action_->text()); }
void MenuItem::SetText(const String& text) {
    action_->setText(Q(text));
    // The menu was titled with a copy of the old text, so its title must be updated too.
    if (menu_) menu_->setTitle(Q(text));
}

void MenuItem::SetKeyboardShortcut(const String& shortcut) {
    shortcut_ = shortcut;
    // SetKeyboardShortcut and SetCommandKey set the same action shortcut, so whichever is called
    // last wins.
    action_->setShortcut(shortcut.empty() ? QKeySequence() : ToKeys(shortcut));
}

void MenuItem::SetCommandKey(const String& key) {
    commandKey_ = key;
    action_->setShortcut(key.empty() ? QKeySequence() : ToKeys("Ctrl+" + key));
}

bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::SetEnabled(bool on) { action_->setEnabled(on); }

void MenuItem::BecomeMenu() {
    if (menu_) return;
    menu_ = new QMenu(action_->text());
    // Enabling is brought up to date each time a menu is about to open.
    QObject::connect(menu_, &QMenu::aboutToShow, menu_, [menu = menu_] { MenuAboutToShow(menu); });
}

void MenuItem::Append(MenuItem* item) {
    children_.emplace_back(item);
    if (IsBar()) {
        item->BecomeMenu();
    } else {
        BecomeMenu();
        menu_->addAction(item->action_);
    }
}

MenuItem* MenuItem::Child(const String& name) const {
    for (const auto& c : children_)
        if (c->Name() == name) return c.get();
    return nullptr;
}

MenuItem* MenuItem::_Lookup(const String& name) { return FindIn(this, name); }

QMenuBar* MenuBar::BuildQtBar() const {
    auto* bar = new QMenuBar;
    bar->setNativeMenuBar(false);
    for (const auto& c : Children())
        if (c->QtMenu()) bar->addMenu(c->QtMenu());
    return bar;
}

void MenuBar::UpdateEnabling() {
    Enable(this);
    if (Application* app = Application::Current()) app->Event_EnableMenuItems();
    if (Window* front = Window::Front()) {
        Window::Running r(front);
        front->Event_EnableMenuItems();
    }
}

}  // namespace fw
