// SPDX-License-Identifier: MIT
#include <QApplication>

#include <gtest/gtest.h>

// One QApplication for every test of the executable; widget tests run offscreen.
int main(int argc, char **argv)
{
    // Test discovery runs the executable without CTest's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
