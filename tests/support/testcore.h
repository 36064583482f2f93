// Test helpers that need no window: a scripted Random, a fresh working folder and a full disk.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <deque>
#include <random>
#include <string>
#include <sys/resource.h>

#include "rules/random.h"

namespace gx::test {

// Hands out the values it was given, in order; seedFromClock() is counted, not acted on.
// Once the script is used up it repeats its last value (0 when it was empty).
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::deque<double> values) : values_(std::move(values)) {}
    void push(double value) { values_.push_back(value); }
    // Queues the value that draw(n) turns into the whole number k (1 to n).
    void pushDraw(int k, int n) { push((k - 0.5) / n); }
    void seedFromClock() override { ++seeds; }
    double next() override;
    int seeds = 0;
    int drawn = 0;

private:
    std::deque<double> values_;
    double last_ = 0;
};

// A ScriptedRandom that also notes how many values were drawn before the first reseed.
class SeedCheckingRandom : public ScriptedRandom {
public:
    void seedFromClock() override
    {
        if (seeds == 0)
            drawnBeforeFirstSeed = drawn;
        ScriptedRandom::seedFromClock();
    }
    int drawnBeforeFirstSeed = -1;
};

// A generator with the spread of a real one, seeded fixed so a failure can be replayed.
class TwisterRandom : public Random {
public:
    explicit TwisterRandom(unsigned seed) : engine_(seed) {}
    void seedFromClock() override {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

// Makes a fresh temporary folder the working folder for as long as it lives.
class WorkingFolder {
public:
    WorkingFolder();
    ~WorkingFolder();
    QString path() const { return dir_.path(); }
    // The bytes of a file in the folder; empty when it does not exist.
    QByteArray bytes(const QString& name) const;
    bool exists(const QString& name) const;
    void put(const QString& name, const QByteArray& bytes) const;
    // The names of the files in the folder, sorted.
    QStringList files() const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Lets no file grow beyond limit bytes while it lives: a full disk, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit)
    {
        ::getrlimit(RLIMIT_FSIZE, &old_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = old_;
        small.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit old_{};
    void (*previous_)(int) = nullptr;
};

} // namespace gx::test
