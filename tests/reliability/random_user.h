// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "book_run.h"

#include <QString>

#include <cstdint>
#include <map>
#include <random>
#include <string>

namespace tirelou::reliability {

// Someone at the keyboard and mouse doing random things to whatever window is on
// the screen. The same seed against the same book does the same things.
class RandomUser {
public:
    explicit RandomUser(std::uint64_t seed) : random_(seed) {}

    // One event to the run's visible window; answers it in words ("frmAF: key Tab to cmdB").
    std::string act(testing::BookRun& run);
    // A new run: a word being typed is dropped.
    void newRun() { pending_.clear(); }
    // How many times each kind of event was sent.
    const std::map<std::string, long>& tally() const { return tally_; }

private:
    struct Move;
    static const Move moves[];

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    std::string clickAnywhere(qt::QtWindow& window);
    std::string clickControl(qt::QtWindow& window);
    std::string character(qt::QtWindow& window);
    std::string tab(qt::QtWindow& window);
    std::string backtab(qt::QtWindow& window);
    std::string space(qt::QtWindow& window);
    std::string enter(qt::QtWindow& window);
    std::string arrow(qt::QtWindow& window);
    std::string otherKey(qt::QtWindow& window);
    std::string startTyping(qt::QtWindow& window);
    std::string typeNext(qt::QtWindow& window);
    std::string resize(qt::QtWindow& window);
    std::string minimise(qt::QtWindow& window);
    std::string maximise(qt::QtWindow& window);
    std::string restore(qt::QtWindow& window);
    std::string close(qt::QtWindow& window);

    std::mt19937_64 random_;
    QString pending_; // the rest of a word being typed, one key an event
    std::map<std::string, long> tally_;
};

} // namespace tirelou::reliability
