#include "App/MainWindow.h"
#include "support/TestEnvironment.h"

#include <QApplication>
#include <QTest>

class TestMainWindow : public QObject
{
    Q_OBJECT
};

KESTRUNE_TEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"
