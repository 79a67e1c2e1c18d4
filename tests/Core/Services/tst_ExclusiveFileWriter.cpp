#include "Core/Models/PlatformError.h"
#include "Core/Services/ExclusiveFileWriter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString backupName(int sequence)
{
    return sequence == 1 ? QStringLiteral("router.rsc") : QStringLiteral("router-%1.rsc").arg(sequence);
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return file.write(content) == content.size();
}

QStringList entriesOf(const QString &folder)
{
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

} // namespace

// The atomic writer of backups: a new name every time, and nothing left of a
// write that never got to its rename.
class TestExclusiveFileWriter : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

    QString path(const QString &name) const { return QDir(m_folder->path()).filePath(name); }

    QString write(const QByteArray &content)
    {
        return ExclusiveFileWriter::write(m_folder->path(), backupName, content,
                                          QStringLiteral("Die Sicherung konnte nicht gespeichert werden"));
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<QTemporaryDir>();
        QVERIFY(m_folder->isValid());
    }

    void aWriteLeavesOnlyItsFile()
    {
        const QString written = write("# export\n");
        QCOMPARE(written, path(QStringLiteral("router.rsc")));
        QFile file(written);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("# export\n"));
        struct stat info = {};
        QCOMPARE(::stat(QFile::encodeName(written).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, mode_t(0600));
        QCOMPARE(write("# second\n"), path(QStringLiteral("router-2.rsc")));
        QCOMPARE(entriesOf(m_folder->path()), (QStringList{"router-2.rsc", "router.rsc"}));
    }

    // What a write left when the program died before its rename goes with
    // the next write to that folder; nothing else does.
    void leftoversOfTheOwnNameGoWithTheNextWrite_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("removed");
        QTest::newRow("left by a write") << ".kestrune-AbCdEf" << "file" << true;
        QTest::newRow("with digits") << ".kestrune-a1B2c3" << "file" << true;
        QTest::newRow("empty") << ".kestrune-ZZZZZZ" << "empty" << true;
        QTest::newRow("five characters") << ".kestrune-AbCdE" << "file" << false;
        QTest::newRow("seven characters") << ".kestrune-AbCdEfG" << "file" << false;
        QTest::newRow("another character") << ".kestrune-AbC-Ef" << "file" << false;
        QTest::newRow("with an ending") << ".kestrune-AbCdEf.rsc" << "file" << false;
        QTest::newRow("not hidden") << "kestrune-AbCdEf" << "file" << false;
        QTest::newRow("other case") << ".Kestrune-AbCdEf" << "file" << false;
        QTest::newRow("a folder") << ".kestrune-FoLdEr" << "folder" << false;
        QTest::newRow("a link") << ".kestrune-SyMlNk" << "link" << false;
        QTest::newRow("held by a running write") << ".kestrune-HeLdXx" << "locked" << false;
    }
    void leftoversOfTheOwnNameGoWithTheNextWrite()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(bool, removed);
        const QString leftover = path(name);
        QTemporaryDir elsewhere;
        const QString linked = QDir(elsewhere.path()).filePath(QStringLiteral("kept.rsc"));
        int held = -1;
        if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(leftover));
        } else if (kind == QLatin1String("link")) {
            QVERIFY(writeFile(linked, "# elsewhere\n"));
            QVERIFY(QFile::link(linked, leftover));
        } else {
            QVERIFY(writeFile(leftover, kind == QLatin1String("empty") ? QByteArray() : "# unencrypted export\n"));
        }
        if (kind == QLatin1String("locked")) {
            held = ::open(QFile::encodeName(leftover).constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(held >= 0);
            QCOMPARE(::flock(held, LOCK_EX | LOCK_NB), 0);
        }

        const QString written = write("# export\n");
        if (held >= 0)
            ::close(held);
        QCOMPARE(QFileInfo::exists(leftover) || QFileInfo(leftover).isSymLink(), !removed);
        QCOMPARE(QFileInfo::exists(written), true);
        if (kind == QLatin1String("link"))
            QVERIFY(QFileInfo::exists(linked));
        QStringList expected{QStringLiteral("router.rsc")};
        if (!removed)
            expected << name;
        expected.sort();
        QCOMPARE(entriesOf(m_folder->path()), expected);
    }

    void aLeftoverInAnotherFolderStays()
    {
        QTemporaryDir other;
        const QString leftover = QDir(other.path()).filePath(QStringLiteral(".kestrune-AbCdEf"));
        QVERIFY(writeFile(leftover, "# unencrypted export\n"));
        write("# export\n");
        QVERIFY(QFileInfo::exists(leftover));
        // Its own folder's next write takes it.
        ExclusiveFileWriter::write(other.path(), backupName, "# export\n", QStringLiteral("Fehler"));
        QVERIFY(!QFileInfo::exists(leftover));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestExclusiveFileWriter)
#include "tst_ExclusiveFileWriter.moc"
