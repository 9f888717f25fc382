// SPDX-License-Identifier: GPL-3.0-or-later
// A whole run of the book with no window system and no Qt: every step prints the
// loaded windows and the visible one, and any step off the run table fails the walk.
#include "joined.h"
#include "run_driver.h"

#include <iostream>
#include <string>
#include <vector>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

struct Step {
    std::string event; // empty: start-up
    std::vector<std::string> loaded;
    std::string visible;
};

const std::vector<std::string> splashToAF{"frmSplash", "frmAF"};
const std::vector<std::string> toGL{"frmSplash", "frmAF", "frmGL"};
const std::vector<std::string> toMR{"frmSplash", "frmAF", "frmGL", "frmMR"};
const std::vector<std::string> toSX{"frmSplash", "frmAF", "frmGL", "frmMR", "frmSX"};
const std::vector<std::string> toYZ{"frmSplash", "frmAF", "frmGL", "frmMR", "frmSX", "frmYZ"};
const std::vector<std::string> all{"frmSplash", "frmAF", "frmGL", "frmMR", "frmSX", "frmYZ", "frmBye"};

const std::vector<Step> walk{
    {"", {"frmSplash"}, "frmSplash"},
    {"click frmSplash cmdEntrer", splashToAF, "frmAF"},
    {"click frmAF cmdA", splashToAF, "frmAF"},
    {"click frmAF cmdE", splashToAF, "frmAF"},
    {"click frmAF cmdProchaine", toGL, "frmGL"},
    {"click frmGL cmdH", toGL, "frmGL"},
    {"click frmGL cmdG", toGL, "frmGL"},
    {"click frmGL cmdProchaine", toMR, "frmMR"},
    {"click frmMR Command4", toMR, "frmMR"},
    {"click frmMR Command1", toMR, "frmMR"},
    {"click frmMR Command7", toSX, "frmSX"},
    {"click frmSX cmdS", toSX, "frmSX"},
    {"click frmSX cmdX", toSX, "frmSX"},
    {"click frmSX Command7", toYZ, "frmYZ"},
    {"click frmYZ cmdY", toYZ, "frmYZ"},
    {"click frmYZ cmdZ", toYZ, "frmYZ"},
    {"click frmYZ Command3", all, "frmBye"},
    // The run ends with the six hidden windows still loaded.
    {"click frmBye cmdQuitter", all, "frmBye"},
};

std::string namesOrNone(const std::vector<std::string>& names) { return names.empty() ? "none" : testing::joined(names); }

} // namespace

int main()
{
    HeadlessRun run;
    int differences = 0;
    for (const Step& step : walk) {
        if (step.event.empty())
            run.program.start();
        else
            deliver(run.program, step.event);

        const std::string loaded = namesOrNone(loadedWindows(run.program.windows()));
        const std::string visible = namesOrNone(visibleWindows(run.program.windows()));
        const bool asExpected = loaded == namesOrNone(step.loaded) && visible == step.visible;
        std::cout << (step.event.empty() ? "start-up" : step.event) << ": loaded " << loaded << "; visible "
                  << visible << (asExpected ? "" : "  <-- expected loaded " + namesOrNone(step.loaded) + "; visible "
                                                       + step.visible)
                  << '\n';
        differences += asExpected ? 0 : 1;
    }

    const int exitStatus = run.system.exitStatus().value_or(-1);
    std::cout << "ended with exit status " << exitStatus << (run.system.reported() ? " after a run-time error" : "")
              << '\n';
    if (exitStatus != 0 || run.system.reported())
        ++differences;
    return differences == 0 ? 0 : 1;
}
