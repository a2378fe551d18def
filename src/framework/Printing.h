// Printing one page. Units are points (1/72 inch) from the top-left corner of the
// printable area; a picture is drawn at its own size, one pixel to one point.
#pragma once

#include "Picture.h"
#include "Types.h"

#include <memory>

namespace fw {

class Graphics {
public:
    virtual ~Graphics() = default;   // the page goes to the printer here
    virtual void SetForeColor(Color c) = 0;
    virtual void SetTextFont(const String& font) = 0;
    virtual void SetTextSize(int points) = 0;
    virtual void DrawPicture(const Picture& pic, int x, int y) = 0;
    // y is the baseline of the first line; a new line at each EndOfLine; no wrapping.
    virtual void DrawString(const String& text, int x, int y) = 0;
};

// The system print dialog; none when the user cancels.
std::unique_ptr<Graphics> OpenPrinterDialog();

}  // namespace fw
