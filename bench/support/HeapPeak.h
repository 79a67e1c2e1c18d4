#pragma once

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

// The most heap (every thread's arena, mmapped blocks included) in use
// above what was in use when it started, sampled every 20 µs by a thread of
// its own until finish().
class HeapPeak
{
public:
    static size_t inUse()
    {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    }

    HeapPeak() : m_baseline((malloc_trim(0), inUse())), m_peak(m_baseline)
    {
        m_sampler = std::thread([this] {
            while (m_running) {
                sample();
                std::this_thread::sleep_for(std::chrono::microseconds(20));
            }
        });
    }
    ~HeapPeak() { finish(); }
    HeapPeak(const HeapPeak &) = delete;
    HeapPeak &operator=(const HeapPeak &) = delete;

    // Bytes above the baseline at the highest point.
    double finish()
    {
        if (m_sampler.joinable()) {
            m_running = false;
            m_sampler.join();
            sample();
        }
        return double(m_peak.load() - std::min(m_peak.load(), m_baseline));
    }

private:
    void sample()
    {
        const size_t now = inUse();
        size_t peak = m_peak.load();
        while (now > peak && !m_peak.compare_exchange_weak(peak, now)) {
        }
    }

    const size_t m_baseline;
    std::atomic<size_t> m_peak;
    std::atomic<bool> m_running = true;
    std::thread m_sampler;
};
