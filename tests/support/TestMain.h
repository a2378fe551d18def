// main() for a test program: the framework's runtime around Qt Test.
#pragma once

#include "Runtime.h"
#include "Testing.h"

#include <QTest>

#include <cstdlib>

// A last setenv argument of 0 keeps any value already in the environment, so the offscreen
// platform and the dummy audio driver are only defaults. The runtime is built before the test
// object, so that object's members already have it when they are constructed.
#define QV_TEST_MAIN(TestClass)                                   \
    int main(int argc, char** argv) {                             \
        setenv("QT_QPA_PLATFORM", "offscreen", 0);                \
        setenv("SDL_AUDIODRIVER", "dummy", 0);                    \
        fw::Runtime runtime(argc, argv);                          \
        fw::testing::KeepURLs();                                  \
        TestClass tc;                                             \
        return QTest::qExec(&tc, argc, argv);                     \
    }
