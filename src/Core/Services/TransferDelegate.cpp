#include "Core/Services/TransferDelegate.h"

#include <QNetworkReply>

#include <algorithm>

TransferDelegate::TransferDelegate(std::shared_ptr<ByteCounter> counter, MakeTask makeTask, QObject *parent)
    : QObject(parent), m_counter(std::move(counter)), m_makeTask(std::move(makeTask))
{
}

TransferDelegate::~TransferDelegate() { stop(); }

void TransferDelegate::start(int streams)
{
    m_streams.resize(std::max(streams, 0));
    for (int index = 0; index < m_streams.size(); ++index) {
        auto manager = std::make_unique<QNetworkAccessManager>();
        manager->setAutoDeleteReplies(false);
        m_managers.push_back(std::move(manager));
        auto *retry = new QTimer(this);
        retry->setSingleShot(true);
        connect(retry, &QTimer::timeout, this, [this, index] { launch(index); });
        m_streams[index].retry = retry;
        launch(index);
    }
}

void TransferDelegate::stop()
{
    if (m_stopped)
        return;
    m_stopped = true;
    for (Stream &stream : m_streams) {
        if (stream.retry)
            stream.retry->stop();
        if (QNetworkReply *reply = stream.reply) {
            stream.reply = nullptr;
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
        }
    }
}

bool TransferDelegate::isSuccess(const QNetworkReply &reply)
{
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    return status.isValid() && status.toInt() >= 200 && status.toInt() < 300;
}

void TransferDelegate::launch(int index)
{
    if (m_stopped)
        return;
    Stream &stream = m_streams[index];
    QNetworkReply *reply = m_makeTask(*m_managers[index]);
    if (!reply)
        return;
    stream.reply = reply;
    stream.counted = 0;
    stream.refused = false;
    reply->setReadBufferSize(readBufferBytes);
    connect(reply, &QNetworkReply::readyRead, this, [this, index] { onReadyRead(index); });
    connect(reply, &QNetworkReply::uploadProgress, this,
            [this, index](qint64 sent, qint64) { onUploadProgress(index, sent); });
    connect(reply, &QNetworkReply::finished, this, [this, index] { onFinished(index); });
}

void TransferDelegate::onReadyRead(int index)
{
    Stream &stream = m_streams[index];
    QNetworkReply *reply = stream.reply;
    if (!reply || m_stopped)
        return;
    const qint64 available = reply->bytesAvailable();
    // Answers to uploads are not counted, nor the body of a refusal.
    const bool counts = reply->operation() != QNetworkAccessManager::PostOperation && isSuccess(*reply);
    if (!counts && reply->operation() != QNetworkAccessManager::PostOperation) {
        stream.refused = true;
        reply->abort();
        return;
    }
    // Read and dropped at once: counted, never kept.
    static thread_local std::vector<char> scratch(256 * 1024);
    qint64 taken = 0;
    for (qint64 left = available; left > 0;) {
        const qint64 read = reply->read(scratch.data(), std::min<qint64>(left, qint64(scratch.size())));
        if (read <= 0)
            break;
        taken += read;
        left -= read;
    }
    if (counts && taken > 0) {
        stream.counted += taken;
        m_counter->add(taken);
    }
}

void TransferDelegate::onUploadProgress(int index, qint64 sent)
{
    Stream &stream = m_streams[index];
    if (!stream.reply || m_stopped || sent <= stream.counted)
        return;
    m_counter->add(sent - stream.counted);
    stream.counted = sent;
}

void TransferDelegate::onFinished(int index)
{
    Stream &stream = m_streams[index];
    QNetworkReply *reply = stream.reply;
    if (!reply)
        return;
    stream.reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    if (m_stopped)
        return;

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool refused = stream.refused || (status.isValid() && !isSuccess(*reply));
    if (refused)
        m_lastRefusalStatus = status.toInt();
    const bool failed = refused || reply->error() != QNetworkReply::NoError;
    // An upload that the server did not confirm did not reach it.
    if (failed && reply->operation() == QNetworkAccessManager::PostOperation && stream.counted > 0)
        m_counter->add(-stream.counted);
    if (failed) {
        ++stream.failuresInRow;
        const auto pause = std::min(longestRetryPause, firstRetryPause * (1 << std::min(stream.failuresInRow - 1, 5)));
        stream.retry->start(pause);
        return;
    }
    stream.failuresInRow = 0;
    ++m_confirmed;
    launch(index);
}
