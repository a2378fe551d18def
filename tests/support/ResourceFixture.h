// A resource folder of short fixture media, beside a pretend executable's folder.
#pragma once

#include "Fixtures.h"
#include "Testing.h"

#include <QTemporaryDir>

namespace fixtures {

// Owns a temporary directory with a bin folder and a Resources folder. QTemporaryDir removes that
// directory and every file written into it when the object is destroyed, so each test program
// starts with an empty folder.
class ResourceFolder {
public:
    ResourceFolder() {
        QDir(dir_.path()).mkpath("bin");
        QDir(dir_.path()).mkpath("Resources");
        // This runs while the object is being built. A test class holding the folder as a member
        // therefore has the executable path set before any of its slots run.
        fw::testing::SetExecutablePath(dir_.filePath("bin/quavina-ear-training").toStdString());
    }
    // Names a file inside Resources. TempPath, by contrast, names a file at the top of the
    // temporary directory, outside Resources.
    QString Path(const QString& name) const { return dir_.filePath("Resources/" + name); }
    void Sound(const QString& name, double seconds, double hz = 440) const { WriteWav(Path(name), seconds, hz); }
    void Picture(const QString& name, int w = 64, int h = 64, const char* format = "PNG") const {
        WriteImage(Path(name), w, h, format);
    }
    void Text(const QString& name, const QByteArray& bytes) const { WriteBytes(Path(name), bytes); }
    // The interface media of the chooser and the results window.
    void InterfaceMedia() const {
        // Each sound gets its own pitch and length. The .pict pictures are written as PNG data,
        // the default format of Picture, whatever their extension says.
        Sound("sChime.wav", 0.12, 880);
        Sound("sContinue.wav", 0.05, 660);
        Sound("sCorrectOctaves.wav", 0.1, 990);
        Sound("sWrongLaser.wav", 0.1, 220);
        Picture("pTitleReduced.bmp", 474, 63, "BMP");
        Picture("ear33percent.pict", 160, 248);
        Picture("ListenButton.pict", 64, 64);
        Picture("pAwardGraphic.bmp", 200, 200, "BMP");
    }
    QString TempPath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

}  // namespace fixtures
