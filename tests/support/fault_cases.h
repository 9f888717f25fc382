// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTest>

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tirelou::testing {

// One fault of the shared table (tests/reliability/fault_cases.txt, its path TIRELOU_FAULT_CASES): what the user does
// up to the failing call, as user actions (user_actions.h) with their windows named,
// the call as the tests word it, and the code it fails with.
struct FaultCase {
    std::string steps; // the table's own words: "entrer letter", "none"
    std::vector<std::string> actions;
    std::string call;
    int code = 0;
};

// Throws std::runtime_error for a table that cannot be read or a line that is not a case.
inline std::vector<FaultCase> readFaultCases(const std::string& path)
{
    const std::map<std::string, std::string> actionOf{{"entrer", "click frmSplash cmdEntrer"},
                                                      {"letter", "click frmAF cmdA"},
                                                      {"next", "click frmAF cmdProchaine"},
                                                      {"key", "key frmSplash a"}};
    std::ifstream table(path);
    if (!table)
        throw std::runtime_error("cannot read " + path);
    std::vector<FaultCase> cases;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        const auto bar = line.find('|');
        const auto lastBar = line.rfind('|');
        if (bar == std::string::npos || lastBar == bar)
            throw std::runtime_error("not a fault case: " + line);
        FaultCase fault{.steps = line.substr(0, bar), .call = line.substr(bar + 1, lastBar - bar - 1),
                        .code = std::stoi(line.substr(lastBar + 1))};
        std::istringstream steps(fault.steps);
        for (std::string word; steps >> word;) {
            if (word == "none")
                continue;
            const auto action = actionOf.find(word);
            if (action == actionOf.end())
                throw std::runtime_error("no action " + word + " in: " + line);
            fault.actions.push_back(action->second);
        }
        cases.push_back(std::move(fault));
    }
    if (cases.empty())
        throw std::runtime_error("no fault cases in " + path);
    return cases;
}

// The table as a QtTest data table: columns "actions" (QStringList), "call" and "code".
inline void addFaultCaseRows()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("call");
    QTest::addColumn<int>("code");
    for (const FaultCase& fault : readFaultCases(TIRELOU_FAULT_CASES)) {
        QStringList actions;
        for (const std::string& action : fault.actions)
            actions << QString::fromStdString(action);
        QTest::newRow((fault.steps + " → " + fault.call).c_str())
            << actions << QString::fromStdString(fault.call) << fault.code;
    }
}

} // namespace tirelou::testing
