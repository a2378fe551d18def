// The program's fixed values.
#pragma once

namespace qv {
// Read by App::Event_Open for the message that refuses start on older systems.
inline constexpr const char* kProductWebPage = "https://quavina.example/ear-training/";
inline constexpr const char* kSupportEmail = "support@quavina.example";
inline constexpr const char* kPublisherWebAddress = "https://quavina.example/";
inline constexpr const char* kVersionLine = "Version 1.9.8";
}  // namespace qv
