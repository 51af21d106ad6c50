#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The main of every test program that needs a GUI application: Qt Quick offscreen with the
// software renderer. Set here, not only in the test environment, because test discovery
// runs the program before CTest applies that environment.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    // Settings, pictures and files kept under the standard folders stay with this process: a
    // test running beside it (another copy of this program) must not read a setting this one
    // turned off for a moment, and nothing lands in the user's home.
    QTemporaryDir home;
    if (!home.isValid())
        qFatal("no temporary folder for the test's data: %s", qPrintable(home.errorString()));
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME"})
        qputenv(folder, QDir(home.path()).filePath(QString::fromLatin1(folder)).toUtf8());
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
