// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace tirelou {

// A failed call on a window or control. The program has no error handling of its
// own: the error unwinds the running handler and the platform reports it.
struct RunTimeError {
    std::int32_t code = 0;
    std::string description;
};

// The codes the window systems report.
namespace errors {
inline RunTimeError outOfMemory() { return {7, "Mémoire insuffisante"}; }
inline RunTimeError objectRequired() { return {424, "Objet requis"}; }
inline RunTimeError propertyNotSupported() { return {438, "Propriété ou méthode non gérée par cet objet"}; }
} // namespace errors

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
