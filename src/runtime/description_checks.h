// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form.h"

#include <algorithm>
#include <array>
#include <span>

namespace tirelou {

// Compile-time checks of a window description's invariants; each description
// asserts them, so a mistyped value fails the build rather than the run.
namespace checks {

template <typename Visit>
constexpr void forEachControl(std::span<const Control> controls, Visit&& visit)
{
    for (const Control& control : controls) {
        visit(control);
        forEachControl(control.controls, visit);
    }
}

// TabIndex runs 0, 1, 2 … without gap or repeat; picture controls have none.
constexpr bool tabIndicesRunFromZero(const Form& form)
{
    std::array<int, 64> seen{};
    int count = 0;
    bool valid = true;
    forEachControl(form.controls, [&](const Control& control) {
        if (!hasTabIndex(control.kind)) {
            valid = valid && control.tabIndex == -1;
            return;
        }
        ++count;
        if (control.tabIndex < 0 || control.tabIndex >= static_cast<int>(seen.size()))
            valid = false;
        else
            ++seen[static_cast<std::size_t>(control.tabIndex)];
    });
    for (int i = 0; i < count && valid; ++i)
        valid = seen[static_cast<std::size_t>(i)] == 1;
    return valid;
}

constexpr bool namesUnique(const Form& form)
{
    bool unique = true;
    forEachControl(form.controls, [&](const Control& a) {
        int same = 0;
        forEachControl(form.controls, [&](const Control& b) { same += a.name == b.name; });
        unique = unique && same == 1 && a.name != form.name;
    });
    return unique;
}

constexpr bool within(const Control& control, Twips width, Twips height)
{
    return control.left >= 0_tw && control.top >= 0_tw && control.right() <= width && control.bottom() <= height;
}

// Every control lies inside its container: the client area or its framed panel.
constexpr bool controlsInsideContainers(std::span<const Control> controls, Twips width, Twips height)
{
    return std::all_of(controls.begin(), controls.end(), [&](const Control& control) {
        return within(control, width, height) && controlsInsideContainers(control.controls, control.width, control.height);
    });
}

constexpr bool overlap(const Control& a, const Control& b)
{
    return a.left < b.right() && b.left < a.right() && a.top < b.bottom() && b.top < a.bottom();
}

// No two of the given controls overlap.
template <typename Keep>
constexpr bool apart(std::span<const Control> controls, Keep&& keep)
{
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (keep(controls[i]) && keep(controls[j]) && overlap(controls[i], controls[j]))
                return false;
    return true;
}

constexpr bool wholePixels(const Form& form)
{
    bool whole = form.clientWidth.wholePixels() && form.clientHeight.wholePixels() && form.clientLeft.wholePixels()
              && form.clientTop.wholePixels();
    forEachControl(form.controls, [&](const Control& control) {
        whole = whole && control.left.wholePixels() && control.top.wholePixels() && control.width.wholePixels()
             && control.height.wholePixels() && (!control.font || control.font->wholePixels());
    });
    return whole;
}

constexpr bool wellFormed(const Form& form)
{
    return tabIndicesRunFromZero(form) && namesUnique(form) && wholePixels(form)
        && controlsInsideContainers(form.controls, form.clientWidth, form.clientHeight);
}

} // namespace checks
} // namespace tirelou
