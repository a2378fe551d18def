// "About Chords": the major, minor, augmented and diminished chords.
#pragma once

#include "Framework.h"

class wHelpChords : public fw::Window {
public:
    static wHelpChords* Instance() { return Implicit<wHelpChords>(); }

    fw::StaticText* StaticText1 = nullptr;

    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
    void Event_Open() override;

protected:
    void mAppearanceUpdate();   // never called: the page keeps "Geneva" whatever sTheFont says
};

// Six paragraphs with an empty line between them; lines end in carriage returns.
namespace chordpage {
inline constexpr const char* kText =
    "A chord is a group of notes played together.  There are many types of chords.  This program will focus on "
    "the most common chords: major, minor, augmented, and diminished.\r\r"
    "Major chords are made up of three notes.  To create a major chord pick any key as the root and then select "
    "the third and fifth above the root.  For example, C Major is C E G.\r\r"
    "To find the minor from any major chord simply lower the third one half step.  C Minor is C Eb G.\r\r"
    "To find the augmented form of any major chord raise the fifth one half step.  C Augmented is C E G#.\r\r"
    "To find the diminished form of any major chord lower the third and the fifth one half step each.  "
    "C Diminished is C Eb Gb.\r\r"
    "This program will aide you in learning to build chords and allows listening to each chord so that you you "
    "may learn to identify the tonal characteristics of each common chord type.";
}  // namespace chordpage
