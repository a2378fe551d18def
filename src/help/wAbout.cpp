/*
 * Builds the About window's fixed layout: a banner canvas, eight labels in one font, and two of
 * those labels styled and wired as links that open a mail message or the product web page when the
 * mouse is released. Event_Open then sets the font again and writes the version, rights and
 * web-page texts over the ones given at creation.
 */
#include "wAbout.h"

#include "Catalog.h"
#include "Constants.h"

using fw::ControlRecord;

namespace {
const fw::Color kBlack = fw::RGB(0x00, 0x00, 0x00);
const fw::Color kLinkRed = fw::RGB(0xED, 0x18, 0x1E);

// Every label made here shares the font, size 10, black text and alignment 0, so only name,
// position, size and text vary between calls.
ControlRecord Label(const char* name, int left, int top, int width, int height, const fw::String& text) {
    return ControlRecord{.Name = name, .Left = left, .Top = top, .Width = width, .Height = height, .Text = text,
        .TextFont = "Geneva", .TextSize = 10, .TextColor = kBlack, .TextAlign = 0};
}
// A link is a Label with underline and kLinkRed text added; its cursor change and click action
// come from the handlers bound in _CreateControls0.
ControlRecord Link(const char* name, int left, int top, int width, int height, const fw::String& text) {
    ControlRecord rec = Label(name, left, top, width, height, text);
    rec.Underline = true;
    rec.TextColor = kLinkRed;
    return rec;
}
}  // namespace

// Fixed at the size its controls are placed for: any smaller would cut off the
// version line, the banner and the web link.
void wAbout::Layout() {
    // Placement 2 centres the window on the primary screen. CloseButton is true, so the user can
    // close it; the next Instance call then builds a fresh window.
    ApplyRecord({.Title = "About", .Width = 548, .Height = 259, .Placement = 2, .CloseButton = true,
                 .MinimizeButton = true, .BackColor = fw::RGB(0xFF, 0xFF, 0xFF), .Visible = true});
}

void wAbout::CreateControls() { _CreateControls0(); }

void wAbout::_CreateControls0() {
    // The version sits at left 468, just past the banner's right edge (7 + 459 = 466), and it is
    // the only bold label.
    ControlRecord version = Label("StaticText2", 468, 33, 80, 20, "Version -.-");
    version.Bold = true;
    StaticText2 = New<fw::StaticText>(version);
    StaticText5 = New<fw::StaticText>(Label("StaticText5", 13, 135, 376, 20, about::kRightsLineRecord));
    StaticText3 = New<fw::StaticText>(Label("StaticText3", 13, 166, 341, 20, "Please send questions or comments to"));
    StaticText6 = New<fw::StaticText>(Label("StaticText6", 13, 210, 323, 20, "Find info and any available updates on the web at"));
    StaticText7 = New<fw::StaticText>(Link("StaticText7", 13, 181, 245, 20, qv::kSupportEmail));
    // Bind wraps each handler in a Running scope, so the window stays valid while the handler runs
    // even if it is closed meanwhile.
    StaticText7->MouseDown = Bind(&wAbout::StaticText7_MouseDown);
    StaticText7->MouseUp = Bind(&wAbout::StaticText7_MouseUp);
    StaticText7->MouseEnter = Bind(&wAbout::StaticText7_MouseEnter);
    StaticText7->MouseExit = Bind(&wAbout::StaticText7_MouseExit);
    StaticText8 = New<fw::StaticText>(Link("StaticText8", 13, 224, 310, 21, "http://-"));
    StaticText8->MouseDown = Bind(&wAbout::StaticText8_MouseDown);
    StaticText8->MouseUp = Bind(&wAbout::StaticText8_MouseUp);
    StaticText8->MouseEnter = Bind(&wAbout::StaticText8_MouseEnter);
    StaticText8->MouseExit = Bind(&wAbout::StaticText8_MouseExit);
    ControlRecord notice = Label("StaticText9", 13, 102, 522, 40, about::kNoticeLine);
    notice.Multiline = true;
    StaticText9 = New<fw::StaticText>(notice);
    StaticText10 = New<fw::StaticText>(Label("StaticText10", 13, 77, 368, 20, about::kCreditLine));
    Canvas1 = New<fw::Canvas>(ControlRecord{.Name = "Canvas1", .Left = 7, .Top = 3, .Width = 459, .Height = 57});
    Canvas1->SetBackdrop(pTitleReduced());
}

// The mail link.
bool wAbout::StaticText7_MouseDown(int, int) { return true; }
// The address gets the mailto: prefix so ShowURL receives a mail URL rather than a bare address;
// the web link below passes its page unchanged.
void wAbout::StaticText7_MouseUp(int, int) { fw::ShowURL(fw::String("mailto:") + qv::kSupportEmail); }
void wAbout::StaticText7_MouseEnter() { StaticText7->SetMouseCursor(fw::FingerPointer); }
void wAbout::StaticText7_MouseExit() { StaticText7->SetMouseCursor(fw::StandardPointer); }

// The web link.
bool wAbout::StaticText8_MouseDown(int, int) { return true; }
void wAbout::StaticText8_MouseUp(int, int) { fw::ShowURL(qv::kProductWebPage); }
void wAbout::StaticText8_MouseEnter() { StaticText8->SetMouseCursor(fw::FingerPointer); }
void wAbout::StaticText8_MouseExit() { StaticText8->SetMouseCursor(fw::StandardPointer); }

// The controls exist by now, so each pointer is set. The same font is applied again, and the
// version, rights and web-page lines are filled from the qv and about constants.
void wAbout::Event_Open() {
    for (fw::StaticText* label :
         {StaticText2, StaticText3, StaticText5, StaticText6, StaticText7, StaticText8, StaticText9, StaticText10})
        label->SetTextFont("Geneva");
    StaticText2->SetText(qv::kVersionLine);
    StaticText5->SetText(about::kRightsLine);
    StaticText8->SetText(qv::kProductWebPage);
}
