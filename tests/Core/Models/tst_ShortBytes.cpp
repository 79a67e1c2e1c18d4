#include "Core/Models/ShortBytes.h"
#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QTest>

// Every length the overlapping loads treat apart (none, one to three, four to
// seven, eight to sixteen, longer), with the bytes around the range guarded.
class TestShortBytes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesExactlyTheRange()
    {
        for (int size = 0; size <= 40; ++size) {
            QByteArray from(size, Qt::Uninitialized);
            for (int i = 0; i < size; ++i)
                from[i] = char('a' + i % 26);
            QByteArray to(size + 2, '#');
            ShortBytes::copy(to.data() + 1, from.constData(), size_t(size));
            QCOMPARE(to, '#' + from + '#');
        }
    }

    void equalTellsEveryByte()
    {
        for (int size = 0; size <= 40; ++size) {
            QByteArray a(size, 'x');
            QVERIFY(ShortBytes::equal(a.constData(), QByteArray(a).constData(), size_t(size)));
            for (int at = 0; at < size; ++at) {
                QByteArray b = a;
                b[at] = 'y';
                QVERIFY2(!ShortBytes::equal(a.constData(), b.constData(), size_t(size)),
                         qPrintable(QStringLiteral("size %1, byte %2").arg(size).arg(at)));
            }
        }
    }
};

KESTRUNE_TEST_MAIN_CORE(TestShortBytes)
#include "tst_ShortBytes.moc"
