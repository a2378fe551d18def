// The shared state of a practice round. Windows read and write these in place.
#pragma once

#include "Framework.h"

#include <cstdint>

namespace mGlobals {
inline int32_t iPracticeMode = 0;        // 1 rhythm recognition, 2 dictation, 3 intervals, 4 chords
inline int32_t iTotalQuestions = 0;      // 10, 15, 20 or 25
inline int32_t iQuestionsRemaining = 0;
inline int32_t iScore = 0;
inline fw::Sound sndTheSound;            // the catalog's own object, never a copy
inline bool bRhythm1IsOpen = false;
inline bool bRhythm2IsOpen = false;
inline bool bIntervalIsOpen = false;
inline bool bChordIsOpen = false;
inline bool bScaleIsOpen = false;      // set and cleared by wScale alone
inline fw::String sTheFont;
inline int32_t iTheFontSize = 0;
}  // namespace mGlobals

using namespace mGlobals;
