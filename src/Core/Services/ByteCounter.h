#pragma once

#include <QtGlobal>

#include <atomic>

// The bytes one measurement has moved so far, counted on the transfer thread
// and read by the sampling loop.
class ByteCounter
{
public:
    void add(qint64 bytes) { m_value.fetch_add(bytes, std::memory_order_relaxed); }
    qint64 value() const { return m_value.load(std::memory_order_relaxed); }

private:
    std::atomic<qint64> m_value{0};
};
