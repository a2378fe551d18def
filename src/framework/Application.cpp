/*
 * Keeps one registered application in a function-local static, clears it only when that same
 * object is destroyed, runs Event_Open at most once, and maps menu names to handlers; HandleMenu
 * reports whether a handler exists, not what it returned.
 */
#include "Application.h"

namespace fw {

namespace {
Application*& Registered() {
    static Application* app = nullptr;
    return app;
}
}  // namespace

Application::Application() = default;
Application::~Application() {
    if (Registered() == this) Registered() = nullptr;
}

void Application::Register(Application* app) { Registered() = app; }
Application* Application::Current() { return Registered(); }

void Application::_AddMenuHandler(const String& name, std::function<bool()> handler) {
    menuHandlers_[name] = std::move(handler);
}

void Application::OpenOnce() {
    if (opened_) return;
    opened_ = true;
    Event_Open();
}

bool Application::HandleMenu(const String& name) {
    auto it = menuHandlers_.find(name);
    if (it == menuHandlers_.end()) return false;
    it->second();
    return true;
}

}  // namespace fw
