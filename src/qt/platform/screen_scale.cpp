// SPDX-License-Identifier: GPL-3.0-or-later
#include "screen_scale.h"

#include "qt/windows/conversions.h"
#include "runtime/book.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

namespace tirelou::qt {
namespace {

// The window manager's frame around a window with a title bar, as most draw it.
constexpr int frameWidth = 8, frameHeight = 38;
constexpr double baseDpi = 96;

std::optional<double> positiveNumber(const char* text, bool whole)
{
    char* end = nullptr;
    errno = 0;
    const double value = whole ? double(std::strtol(text, &end, 10)) : std::strtod(text, &end);
    if (end == text || *end != '\0' || errno != 0 || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// The variable's value when it is a positive number; otherwise it goes, with a line.
std::optional<double> setting(const char* name, bool whole)
{
    const char* text = std::getenv(name);
    if (!text)
        return std::nullopt;
    if (const auto value = positiveNumber(text, whole))
        return value;
    std::cerr << "Tirelou ignore " << name << "=\"" << text << "\", qui n'est pas un nombre "
              << (whole ? "entier " : "") << "positif.\n";
    ::unsetenv(name);
    return std::nullopt;
}

std::string french(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", value);
    std::string written = text;
    std::replace(written.begin(), written.end(), '.', ',');
    return written;
}

// The book's largest window, frames included, in logical pixels.
struct Size {
    double width = 0, height = 0;
};
Size largestWindow(const Book& book)
{
    Size largest;
    for (const WindowDefinition& window : book.windows) {
        const Form& form = *window.description;
        // A window without a title bar draws its own three-pixel frame.
        const int width = pixels(form.clientWidth) + (form.hasTitleBar() ? frameWidth : 6);
        const int height = pixels(form.clientHeight) + (form.hasTitleBar() ? frameHeight : 6);
        largest = {std::max(largest.width, double(width)), std::max(largest.height, double(height))};
    }
    return largest;
}

// Qt's factor from the font resolution, rounded as QT_SCALE_FACTOR_ROUNDING_POLICY asks.
double roundedAsQtDoes(double factor)
{
    const std::string policy = std::getenv("QT_SCALE_FACTOR_ROUNDING_POLICY") ? std::getenv("QT_SCALE_FACTOR_ROUNDING_POLICY") : "";
    if (policy == "Round")
        return std::round(factor);
    if (policy == "Ceil")
        return std::ceil(factor);
    if (policy == "Floor")
        return std::floor(factor);
    if (policy == "RoundPreferFloor")
        return factor - std::floor(factor) <= 0.75 ? std::floor(factor) : std::ceil(factor);
    return factor;
}

// The factor QT_SCREEN_SCALE_FACTORS gives the monitor: a "name=factor" entry of that
// name, or the first of the entries listed in order, as Qt counts the primary first.
std::optional<double> screenFactor(const std::string& monitor)
{
    const char* text = std::getenv("QT_SCREEN_SCALE_FACTORS");
    if (!text)
        return std::nullopt;
    std::optional<std::string> chosen;
    std::string list = text;
    std::size_t index = 0;
    for (std::size_t from = 0; from <= list.size(); ++index) {
        const std::size_t end = std::min(list.find(';', from), list.size());
        const std::string entry = list.substr(from, end - from);
        const std::size_t equals = entry.rfind('=');
        if (equals != std::string::npos && equals > 0 ? entry.substr(0, equals) == monitor : index == 0)
            chosen = equals != std::string::npos && equals > 0 ? entry.substr(equals + 1) : entry;
        from = end + 1;
    }
    if (!chosen)
        return std::nullopt;
    if (const auto value = positiveNumber(chosen->c_str(), false))
        return value;
    std::cerr << "Tirelou ignore QT_SCREEN_SCALE_FACTORS=\"" << text << "\", qui n'est pas un nombre positif.\n";
    return std::nullopt;
}

} // namespace

void useAScaleTheBookFits(const Book& book, const std::optional<FirstScreen>& screen)
{
    const std::optional<double> global = setting("QT_SCALE_FACTOR", false);
    const std::optional<double> fontDpi = setting("QT_FONT_DPI", true);
    if (!screen)
        return;
    // The scale every source makes, as Qt multiplies them: QT_SCALE_FACTOR times the
    // monitor's factor, QT_SCREEN_SCALE_FACTORS's or else the font resolution's over
    // 96 dpi (QT_FONT_DPI, a settings daemon's Xft/DPI, the Xft.dpi resource).
    double factor = 1;
    if (const auto listed = screenFactor(screen->monitor))
        factor = *listed;
    else if (const char* enabled = std::getenv("QT_ENABLE_HIGHDPI_SCALING"); !enabled || std::string(enabled) != "0")
        factor = roundedAsQtDoes(fontDpi.value_or(screen->dpi.value_or(baseDpi)) / baseDpi);
    const double asked = global.value_or(1) * factor;
    const Size largest = largestWindow(book);
    const double fits = std::min(screen->width / largest.width, screen->height / largest.height);
    // Below 1 the texts could not be read; above what fits, a window would leave the screen.
    const double usable = std::max(1.0, std::min(asked, fits));
    // Qt is then handed that one scale, and a font resolution that no longer counts: a
    // settings daemon's later change (which Qt follows live) leaves the windows as they
    // are, and there is nothing left to round (Qt 6.8 says so in English when asked).
    char written[32];
    std::snprintf(written, sizeof written, "%.17g", usable);
    ::setenv("QT_SCALE_FACTOR", written, 1);
    ::setenv("QT_FONT_DPI", "96", 1);
    ::unsetenv("QT_SCREEN_SCALE_FACTORS");
    ::unsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
    if (std::abs(usable - asked) < 1e-9)
        return;
    std::cerr << "Tirelou met ses fenêtres à l'échelle " << french(usable) << " au lieu de " << french(asked)
              << (usable < asked ? ", pour qu'elles tiennent sur l'écran.\n" : ", pour que ses textes restent lisibles.\n");
}

} // namespace tirelou::qt
