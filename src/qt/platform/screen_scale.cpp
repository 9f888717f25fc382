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

} // namespace

void useAScaleTheBookFits(const Book& book, const std::optional<XScreen>& screen)
{
    const std::optional<double> scale = setting("QT_SCALE_FACTOR", false);
    const std::optional<double> fontDpi = setting("QT_FONT_DPI", true);
    if (!screen)
        return;
    // Qt scales by QT_SCALE_FACTOR and by the font resolution over 96 dpi.
    const double asked = scale.value_or(1) * (fontDpi.value_or(screen->dpi.value_or(baseDpi)) / baseDpi);
    const Size largest = largestWindow(book);
    const double fits = std::min(screen->width / largest.width, screen->height / largest.height);
    const double usable = std::max(1.0, std::min(asked, fits));
    if (std::abs(usable - asked) < 1e-9)
        return;
    char factor[32];
    std::snprintf(factor, sizeof factor, "%.17g", scale.value_or(1) * (usable / asked));
    ::setenv("QT_SCALE_FACTOR", factor, 1);
    std::cerr << "Tirelou met ses fenêtres à l'échelle " << french(usable) << " au lieu de " << french(asked)
              << (usable < asked ? ", pour qu'elles tiennent sur l'écran.\n" : ", pour que ses textes restent lisibles.\n");
}

} // namespace tirelou::qt
