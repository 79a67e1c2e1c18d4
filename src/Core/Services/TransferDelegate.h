#pragma once

#include "Core/Services/ByteCounter.h"

#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkReply;

// Keeps a number of transfers running in parallel on its thread and counts
// their bytes as they arrive: the bytes received of downloads, the body
// bytes sent of uploads. A transfer that ends is replaced at once; one that
// failed or got an answer other than 2xx is replaced after a pause that grows
// with each failure in a row. Nothing is kept: received data is dropped as
// soon as it has been counted, and an upload the server did not confirm
// with a 2xx answer takes its counted bytes back. Lives and is used on one
// thread.
class TransferDelegate : public QObject
{
    Q_OBJECT

public:
    // Makes one new transfer in `manager`.
    using MakeTask = std::function<QNetworkReply *(QNetworkAccessManager &manager)>;

    static constexpr std::chrono::milliseconds firstRetryPause{100};
    static constexpr std::chrono::milliseconds longestRetryPause{2000};
    // What a download may hold unread before its connection waits.
    static constexpr qint64 readBufferBytes = 4 << 20;

    TransferDelegate(std::shared_ptr<ByteCounter> counter, MakeTask makeTask, QObject *parent = nullptr);
    ~TransferDelegate() override;

    // Starts `streams` transfers.
    void start(int streams);
    // Replaces nothing any more and ends every transfer; counts nothing after.
    void stop();

    // The last answer other than 2xx, for the message when nothing moved.
    std::optional<int> lastRefusalStatus() const { return m_lastRefusalStatus; }
    // Transfers that ended with a 2xx answer.
    int confirmedTransfers() const { return m_confirmed; }

private:
    struct Stream
    {
        QPointer<QNetworkReply> reply;
        qint64 counted = 0;
        bool refused = false;
        int failuresInRow = 0;
        QTimer *retry = nullptr;
    };

    void launch(int index);
    void onReadyRead(int index);
    void onUploadProgress(int index, qint64 sent);
    void onFinished(int index);
    static bool isSuccess(const QNetworkReply &reply);

    std::shared_ptr<ByteCounter> m_counter;
    MakeTask m_makeTask;
    // One manager per stream: each decrypts on a thread of its own, so the
    // streams do not queue behind one another on one core.
    std::vector<std::unique_ptr<QNetworkAccessManager>> m_managers;
    QList<Stream> m_streams;
    bool m_stopped = false;
    std::optional<int> m_lastRefusalStatus;
    int m_confirmed = 0;
};
