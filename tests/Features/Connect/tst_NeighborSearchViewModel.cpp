#include "Core/Models/RouterOSError.h"
#include "Features/Connect/NeighborSearchViewModel.h"
#include "support/AsyncTestSupport.h"
#include "support/TestEnvironment.h"

#include <QCoroSignal>
#include <QSignalSpy>
#include <QTest>

namespace {

MNDPNeighbor neighbor(const QString &mac, const QString &identity)
{
    MNDPNeighbor found;
    found.macAddress = mac;
    found.identity = identity;
    return found;
}

} // namespace

// The connect screen's neighbour search, on a discovery the test answers.
class TestNeighborSearchViewModel : public QObject
{
    Q_OBJECT

    // What the next search answers once answerNow() is emitted.
    QList<MNDPNeighbor> m_answer;
    std::optional<QString> m_failure;
    int m_searches = 0;
    double m_timeout = 0;

    NeighborSearchViewModel::Discover discovery()
    {
        return [this](double timeoutSeconds) -> QCoro::Task<QList<MNDPNeighbor>> {
            return answer(this, timeoutSeconds);
        };
    }

    static QCoro::Task<QList<MNDPNeighbor>> answer(TestNeighborSearchViewModel *test, double timeoutSeconds)
    {
        ++test->m_searches;
        test->m_timeout = timeoutSeconds;
        // Answers on a later turn of the event loop, as a real search does.
        co_await qCoro(test, &TestNeighborSearchViewModel::answerNow);
        if (test->m_failure)
            throw RouterOSError::invalidResponse(*test->m_failure);
        // A copy: GCC 12 moves out of a member named in co_return.
        const QList<MNDPNeighbor> found = test->m_answer;
        co_return found;
    }

Q_SIGNALS:
    void answerNow();

private Q_SLOTS:
    void init()
    {
        m_answer.clear();
        m_failure.reset();
        m_searches = 0;
    }

    void aSearchListsTheRoutersThatAnswered()
    {
        NeighborSearchViewModel model(discovery());
        QSignalSpy neighbors(&model, &NeighborSearchViewModel::neighborsChanged);
        m_answer = {neighbor(QStringLiteral("48:A9:8A:00:00:01"), QStringLiteral("hap"))};
        auto search = model.search();
        QVERIFY(model.isSearching());
        QCOMPARE(m_timeout, NeighborSearchViewModel::searchSeconds);
        Q_EMIT answerNow();
        awaitValue(std::move(search));
        QVERIFY(!model.isSearching());
        QCOMPARE(model.neighbors(), m_answer);
        QCOMPARE(model.searchError(), std::nullopt);
        QCOMPARE(neighbors.size(), 1);
    }

    void oneSearchAtATime()
    {
        NeighborSearchViewModel model(discovery());
        auto first = model.search();
        auto second = model.search();
        awaitValue(std::move(second));
        QCOMPARE(m_searches, 1);
        Q_EMIT answerNow();
        awaitValue(std::move(first));
        QVERIFY(!model.isSearching());
    }

    void aFailedSearchKeepsTheRoutersFoundBefore()
    {
        NeighborSearchViewModel model(discovery());
        m_answer = {neighbor(QStringLiteral("48:A9:8A:00:00:01"), QStringLiteral("hap"))};
        auto first = model.search();
        Q_EMIT answerNow();
        awaitValue(std::move(first));

        m_failure = QStringLiteral("no socket");
        auto failed = model.search();
        Q_EMIT answerNow();
        awaitValue(std::move(failed));
        QVERIFY(!model.isSearching());
        QVERIFY(model.searchError().has_value());
        QVERIFY(model.searchError()->contains(QLatin1String("no socket")));
        QCOMPARE(model.neighbors().size(), 1);

        // The next search that works clears the message.
        m_failure.reset();
        auto again = model.search();
        Q_EMIT answerNow();
        awaitValue(std::move(again));
        QCOMPARE(model.searchError(), std::nullopt);
    }
};

KESTRUNE_TEST_MAIN_CORE(TestNeighborSearchViewModel)
#include "tst_NeighborSearchViewModel.moc"
