#include "support/TestEnvironment.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// GCC 12 destroys a lambda temporary that stands inside a co_await
// expression twice (its captures are freed twice). This check keeps such
// expressions out of the sources: the lambda goes into a statement of its own.
class TestCoroutineLambdaRule : public QObject
{
    Q_OBJECT

    // The text from just after "co_await" to the end of its statement.
    static QString statementAfter(const QString &source, qsizetype from)
    {
        int depth = 0;
        qsizetype end = from;
        for (; end < source.size(); ++end) {
            const QChar c = source.at(end);
            if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
                ++depth;
            } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
                if (--depth < 0)
                    break;
            } else if (c == QLatin1Char(';') && depth == 0) {
                break;
            }
        }
        return source.mid(from, end - from);
    }

    static QString withoutCommentsAndStrings(QString source)
    {
        static const QRegularExpression comments(QStringLiteral("//[^\\n]*"));
        static const QRegularExpression strings(QStringLiteral("\"(?:[^\"\\\\\\n]|\\\\.)*\""));
        source.remove(comments);
        source.replace(strings, QStringLiteral("\"\""));
        return source;
    }

private Q_SLOTS:
    void noLambdaTemporaryInsideCoAwait()
    {
        static const QRegularExpression coAwait(QStringLiteral("\\bco_await\\b"));
        static const QRegularExpression lambda(QStringLiteral(
            "\\[[^\\[\\]]*\\]\\s*(\\([^()]*\\))?\\s*(mutable\\s*)?(->\\s*[\\w:<>, ]+\\s*)?\\{"));
        const QString root = qEnvironmentVariable("KESTRUNE_SOURCE_DIR");
        QVERIFY2(!root.isEmpty(), "KESTRUNE_SOURCE_DIR is not set");

        QStringList offenders;
        int files = 0;
        for (const char *folder : {"src", "tests", "bench"}) {
            QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder),
                            {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (path.endsWith(QLatin1String("tst_CoroutineLambdaRule.cpp")))
                    continue;
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                ++files;
                const QString source = withoutCommentsAndStrings(QString::fromUtf8(file.readAll()));
                for (auto match = coAwait.globalMatch(source); match.hasNext();) {
                    const auto found = match.next();
                    if (lambda.match(statementAfter(source, found.capturedEnd())).hasMatch()) {
                        const qsizetype line = source.left(found.capturedStart()).count(QLatin1Char('\n')) + 1;
                        offenders << path.mid(root.size() + 1) + QLatin1Char(':') + QString::number(line);
                    }
                }
            }
        }
        QVERIFY(files > 50);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QStringLiteral(", "))));
    }
};

KESTRUNE_TEST_MAIN_CORE(TestCoroutineLambdaRule)
#include "tst_CoroutineLambdaRule.moc"
