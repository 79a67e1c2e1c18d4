#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

// The least, middle and largest time of a few timed runs of one piece of
// work, for the figures a benchmark prints beside its reference.
struct RunSpread
{
    double minimum = 0;
    double median = 0;
    double maximum = 0;

    static RunSpread microseconds(const std::function<void()> &work, int rounds) { return timed(work, rounds, 1e3); }
    static RunSpread milliseconds(const std::function<void()> &work, int rounds) { return timed(work, rounds, 1e6); }

    // Of figures measured elsewhere (all 0 for none).
    static RunSpread of(std::vector<double> values)
    {
        if (values.empty())
            return {};
        std::sort(values.begin(), values.end());
        return {values.front(), values[values.size() / 2], values.back()};
    }

    // One line: the name, then min, median and max of `values` in `unit`;
    // nothing for no values.
    static void print(const char *name, const std::vector<double> &values, const char *unit)
    {
        if (values.empty())
            return;
        const RunSpread spread = of(values);
        std::printf("  %-56s min %8.2f  median %8.2f  max %8.2f %s\n", name, spread.minimum, spread.median,
                    spread.maximum, unit);
    }

private:
    static RunSpread timed(const std::function<void()> &work, int rounds, double nanosecondsPerUnit)
    {
        std::vector<double> times;
        for (int round = 0; round < rounds; ++round) {
            QElapsedTimer timer;
            timer.start();
            work();
            times.push_back(double(timer.nsecsElapsed()) / nanosecondsPerUnit);
        }
        return of(std::move(times));
    }
};
