// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "run_time_error.h"

#include <utility>

namespace tirelou {

// What every call on a window or a control answers.
class [[nodiscard]] Status {
public:
    static Status success() { return Status{}; }
    static Status failure(RunTimeError error) { return Status{std::move(error)}; }

    bool failed() const { return failed_; }
    const RunTimeError& error() const { return error_; }

private:
    Status() = default;
    explicit Status(RunTimeError error) : failed_(true), error_(std::move(error)) {}

    bool failed_ = false;
    RunTimeError error_;
};

// Tests a call's answer right after the call: a failure becomes a run-time error.
inline void check(const Status& status)
{
    if (status.failed())
        throw status.error();
}

} // namespace tirelou
