// Runs every test inside a QApplication so that event loops, timers, sockets
// and QML work as they do in the client. Tests run headless (offscreen).
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#ifdef POKER_TEST_RESOURCES_DIR
    if (qEnvironmentVariableIsEmpty("POKERCLIENT_RESOURCES_DIR"))
        qputenv("POKERCLIENT_RESOURCES_DIR", POKER_TEST_RESOURCES_DIR);
#endif
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
