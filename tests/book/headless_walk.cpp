// SPDX-License-Identifier: GPL-3.0-or-later
// The whole walk of walk.txt with no window system and no Qt: every step prints the
// loaded windows and the visible one, and any step off the walk fails it. A window once
// shown stays loaded, hidden when the next one opens; a letter changes neither.
#include "joined.h"
#include "run_driver.h"
#include "walk.h"

#include <iostream>
#include <string>
#include <vector>

using namespace tirelou;
using namespace tirelou::testing;

namespace {

std::string namesOrNone(const std::vector<std::string>& names) { return names.empty() ? "none" : testing::joined(names); }

} // namespace

int main()
{
    HeadlessRun run;
    run.program.start();
    std::vector<std::string> expectedLoaded{"frmSplash"};
    std::string expectedVisible = "frmSplash";
    int differences = 0;
    const auto compare = [&](std::string_view step) {
        const std::string loaded = namesOrNone(loadedWindows(run.program.windows()));
        const std::string visible = namesOrNone(visibleWindows(run.program.windows()));
        const bool asExpected = loaded == namesOrNone(expectedLoaded) && visible == expectedVisible;
        std::cout << step << ": loaded " << loaded << "; visible " << visible
                  << (asExpected ? "" : "  <-- expected loaded " + namesOrNone(expectedLoaded) + "; visible "
                                            + expectedVisible)
                  << '\n';
        differences += asExpected ? 0 : 1;
    };
    compare("start-up");
    // The run ends on Quitter with the six hidden windows still loaded.
    for (const WalkStep& step : walkSteps()) {
        deliver(run.program, step.action);
        if (step.opens) {
            expectedLoaded.emplace_back(nameOf(*step.opens));
            expectedVisible = nameOf(*step.opens);
        }
        compare(step.action);
        if (run.program.ended() != step.ends) {
            std::cout << "  <-- the run " << (step.ends ? "goes on" : "has ended") << '\n';
            ++differences;
        }
    }

    const int exitStatus = run.system.exitStatus().value_or(-1);
    std::cout << "ended with exit status " << exitStatus << (run.system.reported() ? " after a run-time error" : "")
              << '\n';
    if (exitStatus != 0 || run.system.reported())
        ++differences;
    return differences == 0 ? 0 : 1;
}
