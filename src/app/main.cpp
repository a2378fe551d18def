#include "App.h"

int main(int argc, char** argv) {
    fw::Runtime runtime(argc, argv);
    const int code = _Main();
    _Finalise();   // before the windows, the audio device and Qt go
    return code;
}
