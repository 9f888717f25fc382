// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <QTest>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tirelou::testing {

// One fault of the shared table (tests/support/fault_cases.txt, its path TIRELOU_FAULT_CASES): what the user does
// up to the failing call, as user actions (user_actions.h) with their windows named,
// the call as the tests word it, and the code it fails with.
struct FaultCase {
    std::vector<std::string> actions;
    std::string call;
    int code = 0;
};

// Throws std::runtime_error for a table that cannot be read or a line that is not a case.
inline std::vector<FaultCase> readFaultCases(const std::string& path)
{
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
        FaultCase fault{.call = line.substr(bar + 1, lastBar - bar - 1), .code = std::stoi(line.substr(lastBar + 1))};
        const std::string steps = line.substr(0, bar);
        for (std::size_t start = 0; start < steps.size();) {
            const std::size_t end = std::min(steps.find("; ", start), steps.size());
            fault.actions.push_back(steps.substr(start, end - start));
            start = end + 2;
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
        const QString before = actions.isEmpty() ? QStringLiteral("start-up") : actions.join("; ");
        QTest::newRow(qPrintable(before + " → " + QString::fromStdString(fault.call)))
            << actions << QString::fromStdString(fault.call) << fault.code;
    }
}

} // namespace tirelou::testing
