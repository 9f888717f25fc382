// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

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

} // namespace tirelou
