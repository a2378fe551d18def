/*
 * Gives the program a Graphics that draws onto a printer in points. OpenPrinterDialog shows the Qt
 * print dialog, writes straight to a PDF file or cancels, as decided by the static hook that the
 * testing functions set. It returns null when there is nothing to print to. The PrinterGraphics it
 * returns owns the printer and keeps a painter active from construction until its destructor ends
 * it.
 */
#include "Printing.h"

#include "Internal.h"
#include "Testing.h"

#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

namespace fw {
using namespace internal;

namespace {

enum class Mode { Dialog, Pdf, Cancel };
struct PrintHook {
    Mode mode = Mode::Dialog;
    String pdf;
};
PrintHook& Hook() {
    static PrintHook h;
    return h;
}

class PrinterGraphics : public Graphics {
public:
    explicit PrinterGraphics(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
        painter_.begin(printer_.get());
        // One unit is one point whatever the printer's resolution; fonts are given in
        // pixels, so they are not scaled twice.
        const double scale = printer_->resolution() / 72.0;
        painter_.scale(scale, scale);
        painter_.setPen(Qt::black);
        font_ = MakeFont("Geneva", 12);
    }
    ~PrinterGraphics() override { painter_.end(); }

    void SetForeColor(Color c) override { painter_.setPen(Q(c)); }
    void SetTextFont(const String& font) override { font_.setFamily(Q(font)); }
    // Zero or negative sizes fall back to 12.
    void SetTextSize(int points) override { font_.setPixelSize(points > 0 ? points : 12); }
    void DrawPicture(const Picture& pic, int x, int y) override {
        if (pic) painter_.drawImage(QRect(x, y, pic.Width(), pic.Height()), pic.Image());
    }
    void DrawString(const String& text, int x, int y) override {
        painter_.setFont(font_);
        const int step = painter_.fontMetrics().lineSpacing();
        const QStringList lines = Q(text).split(QLatin1Char('\n'));
        // y is the baseline of the first line, and each later line sits one line spacing lower.
        for (int i = 0; i < lines.size(); ++i) painter_.drawText(QPointF(x, y + i * step), lines[i]);
    }

private:
    // Declared before painter_, so the printer outlives the painter.
    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    QFont font_;
};

}  // namespace

std::unique_ptr<Graphics> OpenPrinterDialog() {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    switch (Hook().mode) {
    case Mode::Cancel:
        return nullptr;
    case Mode::Pdf:
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(Q(Hook().pdf));
        printer->setResolution(72);
        break;
    case Mode::Dialog: {
        QPrintDialog dialog(printer.get());
        const int answer = dialog.exec();
        // This runs whether the dialog was accepted or not.
        ActivateFront();
        if (answer != QDialog::Accepted) return nullptr;
        break;
    }
    }
    return std::make_unique<PrinterGraphics>(std::move(printer));
}

namespace testing {
void PrintToPdf(const String& path) { Hook() = {Mode::Pdf, path}; }
void CancelPrintDialog() { Hook() = {Mode::Cancel, {}}; }
void UsePrintDialog() { Hook() = {Mode::Dialog, {}}; }
}  // namespace testing

}  // namespace fw
