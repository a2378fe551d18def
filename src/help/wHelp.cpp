/*
 * Builds the help window: a document area on the right, a column of seven underlined topic links
 * on the left, a picture below them, and a web-page link under the document. Every link gets its
 * four mouse handlers through BindLink. Releasing a topic passes that topic's document to
 * ShowTopic, and releasing the web link opens the product page. Event_Open restyles everything
 * from the globals sTheFont and iTheFontSize and shows the ReadMeFirst0 document until a topic is
 * chosen.
 */
#include "wHelp.h"

#include "Catalog.h"
#include "Constants.h"
#include "mGlobals.h"

using fw::ControlRecord;

namespace {
const fw::Color kTopicBlue = fw::RGB(0x00, 0x00, 0xFF);
const fw::Color kLinkRed = fw::RGB(0xFF, 0x00, 0x00);

// All topics share left 20, width 175 and height 20, so only the top differs. The tops used below
// step by 30 (32, 62, 92, 122), jump to 209, then step by 30 again (239, 269).
ControlRecord Topic(const char* name, int top, const char* caption) {
    return ControlRecord{.Name = name, .Left = 20, .Top = top, .Width = 175, .Height = 20, .Text = caption,
        .TextFont = "Geneva", .TextSize = 12, .Underline = true, .TextColor = kTopicBlue, .TextAlign = 0};
}
}  // namespace

void wHelp::Layout() {
    ApplyRecord({.Title = "Help", .Width = 700, .Height = 500, .Placement = 0, .CloseButton = true,
                 .MinimizeButton = true, .BackColor = fw::RGB(0xFF, 0xFF, 0xFF), .Visible = true});
}

void wHelp::CreateControls() { _CreateControls0(); }

void wHelp::_CreateControls0() {
    // The document area fills the right of the 700-wide window: left 201 plus width 493 ends at
    // 694, which leaves a 6-pixel margin.
    EditField1 = New<fw::TextArea>(ControlRecord{.Name = "EditField1", .Left = 201, .Top = 8, .Width = 493, .Height = 461,
        .Text = "", .TextFont = "Geneva", .TextSize = 12});
    // Created with the text "-". mAppearanceUpdate, called from Event_Open, writes the web page
    // address into it.
    StaticText1 = New<fw::StaticText>(ControlRecord{.Name = "StaticText1", .Left = 201, .Top = 473, .Width = 493, .Height = 20,
        .Text = "-", .TextFont = "Geneva", .TextSize = 12, .Underline = true, .TextColor = kLinkRed, .TextAlign = 1});
    BindLink(StaticText1, &wHelp::StaticText1_MouseEnter, &wHelp::StaticText1_MouseExit, &wHelp::StaticText1_MouseDown,
             &wHelp::StaticText1_MouseUp);
    StaticText2 = New<fw::StaticText>(Topic("StaticText2", 32, "General Information"));
    BindLink(StaticText2, &wHelp::StaticText2_MouseEnter, &wHelp::StaticText2_MouseExit, &wHelp::StaticText2_MouseDown,
             &wHelp::StaticText2_MouseUp);
    StaticText3 = New<fw::StaticText>(Topic("StaticText3", 62, "System Requirements"));
    BindLink(StaticText3, &wHelp::StaticText3_MouseEnter, &wHelp::StaticText3_MouseExit, &wHelp::StaticText3_MouseDown,
             &wHelp::StaticText3_MouseUp);
    StaticText4 = New<fw::StaticText>(Topic("StaticText4", 92, "What's new in this version?"));
    BindLink(StaticText4, &wHelp::StaticText4_MouseEnter, &wHelp::StaticText4_MouseExit, &wHelp::StaticText4_MouseDown,
             &wHelp::StaticText4_MouseUp);
    StaticText5 = New<fw::StaticText>(Topic("StaticText5", 122, "Frequently Asked Questions"));
    BindLink(StaticText5, &wHelp::StaticText5_MouseEnter, &wHelp::StaticText5_MouseExit, &wHelp::StaticText5_MouseDown,
             &wHelp::StaticText5_MouseUp);
    StaticText7 = New<fw::StaticText>(Topic("StaticText7", 209, "Support"));
    BindLink(StaticText7, &wHelp::StaticText7_MouseEnter, &wHelp::StaticText7_MouseExit, &wHelp::StaticText7_MouseDown,
             &wHelp::StaticText7_MouseUp);
    StaticText8 = New<fw::StaticText>(Topic("StaticText8", 239, "Use and Distribution"));
    BindLink(StaticText8, &wHelp::StaticText8_MouseEnter, &wHelp::StaticText8_MouseExit, &wHelp::StaticText8_MouseDown,
             &wHelp::StaticText8_MouseUp);
    StaticText9 = New<fw::StaticText>(Topic("StaticText9", 269, "Other Titles"));
    BindLink(StaticText9, &wHelp::StaticText9_MouseEnter, &wHelp::StaticText9_MouseExit, &wHelp::StaticText9_MouseDown,
             &wHelp::StaticText9_MouseUp);
    cvHelp = New<fw::Canvas>(ControlRecord{.Name = "cvHelp", .Left = 20, .Top = 351, .Width = 154, .Height = 56});
    cvHelp->SetBackdrop(p34N4Sixt2Qu());
}

// Bind wraps each member pointer in a Running scope for this window, so a handler that waits or
// closes the window still finds it valid until it returns. Each argument picks a different Bind
// overload by its signature: void() for enter and exit, bool(int, int) for down, and void(int,
// int) for up.
void wHelp::BindLink(fw::StaticText* label, void (wHelp::*enter)(), void (wHelp::*exit)(),
                     bool (wHelp::*down)(int, int), void (wHelp::*up)(int, int)) {
    label->MouseEnter = Bind(enter);
    label->MouseExit = Bind(exit);
    label->MouseDown = Bind(down);
    label->MouseUp = Bind(up);
}

// The web link.
bool wHelp::StaticText1_MouseDown(int, int) { return true; }
// Releasing the label opens the page. The press handler above returns true every time and does
// nothing else.
void wHelp::StaticText1_MouseUp(int, int) { fw::ShowURL(qv::kProductWebPage); }
// The pointing cursor is set on enter and the standard one is restored on exit; this is what marks
// each label as clickable.
void wHelp::StaticText1_MouseEnter() { StaticText1->SetMouseCursor(fw::FingerPointer); }
void wHelp::StaticText1_MouseExit() { StaticText1->SetMouseCursor(fw::StandardPointer); }

// The help topics: each shows its document on release.
void wHelp::StaticText2_MouseEnter() { StaticText2->SetMouseCursor(fw::FingerPointer); }
void wHelp::StaticText2_MouseExit() { StaticText2->SetMouseCursor(fw::StandardPointer); }
bool wHelp::StaticText2_MouseDown(int, int) { return true; }
// Each topic's release handler passes one of the ReadMeFirst documents to ShowTopic; pressing only
// returns true.
void wHelp::StaticText2_MouseUp(int, int) { ShowTopic(ReadMeFirstMac1()); }

void wHelp::StaticText3_MouseEnter() { StaticText3->SetMouseCursor(fw::FingerPointer); }
void wHelp::StaticText3_MouseExit() { StaticText3->SetMouseCursor(fw::StandardPointer); }
bool wHelp::StaticText3_MouseDown(int, int) { return true; }
void wHelp::StaticText3_MouseUp(int, int) { ShowTopic(ReadMeFirstMac2()); }

void wHelp::StaticText4_MouseEnter() { StaticText4->SetMouseCursor(fw::FingerPointer); }
void wHelp::StaticText4_MouseExit() { StaticText4->SetMouseCursor(fw::StandardPointer); }
bool wHelp::StaticText4_MouseDown(int, int) { return true; }
void wHelp::StaticText4_MouseUp(int, int) { ShowTopic(ReadMeFirstMac3()); }

void wHelp::StaticText5_MouseEnter() { StaticText5->SetMouseCursor(fw::FingerPointer); }
void wHelp::StaticText5_MouseExit() { StaticText5->SetMouseCursor(fw::StandardPointer); }
bool wHelp::StaticText5_MouseDown(int, int) { return true; }
void wHelp::StaticText5_MouseUp(int, int) { ShowTopic(ReadMeFirstMac4()); }

void wHelp::StaticText7_MouseEnter() { StaticText7->SetMouseCursor(fw::FingerPointer); }
bool wHelp::StaticText7_MouseDown(int, int) { return true; }
void wHelp::StaticText7_MouseUp(int, int) { ShowTopic(ReadMeFirst6()); }
void wHelp::StaticText7_MouseExit() { StaticText7->SetMouseCursor(fw::StandardPointer); }

void wHelp::StaticText8_MouseEnter() { StaticText8->SetMouseCursor(fw::FingerPointer); }
void wHelp::StaticText8_MouseExit() { StaticText8->SetMouseCursor(fw::StandardPointer); }
bool wHelp::StaticText8_MouseDown(int, int) { return true; }
void wHelp::StaticText8_MouseUp(int, int) { ShowTopic(ReadMeFirst7()); }

void wHelp::StaticText9_MouseEnter() { StaticText9->SetMouseCursor(fw::FingerPointer); }
void wHelp::StaticText9_MouseExit() { StaticText9->SetMouseCursor(fw::StandardPointer); }
bool wHelp::StaticText9_MouseDown(int, int) { return true; }
void wHelp::StaticText9_MouseUp(int, int) { ShowTopic(ReadMeFirstMac8()); }

void wHelp::ShowTopic(const fw::String& document) {
    // Replaces the whole document rather than appending to it, so choosing a topic twice still
    // shows its text once; the area is then refreshed.
    EditField1->SetText(document);
    EditField1->Refresh(true);
}

void wHelp::Event_Open() {
    // Styles the controls first, then shows ReadMeFirst0 as the starting document before any topic
    // is chosen.
    mAppearanceUpdate();
    Instance()->EditField1->SetText(ReadMeFirst0());
}

void wHelp::Event_EnableMenuItems() {}

void wHelp::mAppearanceUpdate() {
    EditField1->SetTextFont(sTheFont);
    // The document and the web link are two points larger than the topics: with iTheFontSize 12
    // they get 14 and the topics get 12.
    EditField1->SetTextSize(iTheFontSize + 2);
    StaticText1->SetTextFont(sTheFont);
    StaticText1->SetTextSize(iTheFontSize + 2);
    // The seven topic labels take the base size, without the +2.
    for (fw::StaticText* topic : {StaticText2, StaticText3, StaticText4, StaticText5, StaticText7, StaticText8, StaticText9}) {
        topic->SetTextFont(sTheFont);
        topic->SetTextSize(iTheFontSize);
    }
    // Because the web link's text is set here, every appearance update also rewrites it from
    // qv::kProductWebPage.
    StaticText1->SetText(qv::kProductWebPage);
}
