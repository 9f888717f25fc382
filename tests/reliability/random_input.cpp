// SPDX-License-Identifier: GPL-3.0-or-later
// Random input against the real book, offscreen and in-process: a seeded random
// user sends events to the visible window and the book's rules are checked after
// every one of them. A run that ends is followed by a new one until the event
// budget is spent. A failure prints the seed and the events that led to it;
// --seed and --events replay it exactly.
#include "book_rules.h"
#include "qt/platform.h"
#include "random_user.h"
#include "tirelou_book.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>

#include <iostream>
#include <map>
#include <memory>

using namespace tirelou;
using namespace tirelou::reliability;

namespace {

struct Options {
    std::uint64_t seed = 1;
    long events = 20000;
    long maxRssGrowthKb = -1; // negative: memory not checked
};

Options parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Random input against the book, with its rules checked after every event.");
    parser.addHelpOption();
    const QCommandLineOption seed("seed", "The random user's seed.", "number", "1");
    const QCommandLineOption events("events", "How many events to send.", "count", "20000");
    const QCommandLineOption rss("max-rss-growth-kb",
                                 "Fail when the resident size grows by more than this from the first tenth of the "
                                 "events to the end.",
                                 "kB");
    parser.addOptions({seed, events, rss});
    parser.process(arguments);
    return {parser.value(seed).toULongLong(), parser.value(events).toLong(),
            parser.isSet(rss) ? parser.value(rss).toLong() : -1};
}

long residentKb()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// What the event left behind is done before the rules are checked, as between two real events.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string endOf(const WatchedRun& run)
{
    const TappedEvent& last = run.events().back();
    switch (last.kind) {
    case TappedEvent::Kind::Key: return "a key on the splash";
    case TappedEvent::Kind::Close: return "a close";
    case TappedEvent::Kind::Click: break;
    }
    return "Quitter";
}

void printFailure(const Options& options, long event, const std::vector<std::string>& broken,
                  const std::vector<std::string>& runLog)
{
    std::cerr << "random_input: seed " << options.seed << ", event " << event << " broke the book's rules:\n";
    for (const std::string& rule : broken)
        std::cerr << "  " << rule << '\n';
    std::cerr << "replay: random_input --seed " << options.seed << " --events " << event << '\n'
              << "the run so far:\n";
    for (const std::string& line : runLog)
        std::cerr << "  " << line << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qt::prepareApplication(tirelouBook());
    const Options options = parse(application.arguments());

    RandomUser user(options.seed);
    long event = 0;
    long runs = 0;
    std::map<std::string, long> ends;
    std::array<long, windowCount> reached{};
    long rssWarm = -1;
    const long rssStart = residentKb();

    while (event < options.events) {
        auto run = std::make_unique<WatchedRun>();
        BookRules rules;
        std::vector<std::string> runLog{"start-up"};
        ++runs;
        for (bool broke = false; !broke;) {
            const std::vector<std::string> broken = rules.check(*run);
            if (!broken.empty()) {
                printFailure(options, event, broken, runLog);
                return 1;
            }
            if (run->program().ended() || event == options.events)
                break;
            ++event;
            runLog.push_back(std::to_string(event) + " " + user.act(*run));
            settle();
        }
        for (std::size_t i = 0; i < windowCount; ++i)
            reached[i] += run->program().windows().state(static_cast<WindowId>(i)).instance ? 1 : 0;
        ++ends[run->program().ended() ? endOf(*run) : "the end of the budget"];
        user.newRun();
        run.reset();
        if (const auto left = QApplication::allWidgets(); !left.isEmpty()) {
            std::cerr << "random_input: seed " << options.seed << ", event " << event << ": " << left.size()
                      << " widgets left after the run, the first " << left.front()->metaObject()->className() << ' '
                      << left.front()->objectName().toStdString() << '\n';
            return 1;
        }
        if (rssWarm < 0 && event >= options.events / 10)
            rssWarm = residentKb();
    }

    const long rssEnd = residentKb();
    std::cout << "seed " << options.seed << ": " << event << " events in " << runs << " runs\n  ended by:";
    for (const auto& [how, count] : ends)
        std::cout << ' ' << how << ' ' << count << ';';
    std::cout << "\n  runs that reached:";
    for (std::size_t i = 0; i < windowCount; ++i)
        std::cout << ' ' << windowNames[i] << ' ' << reached[i] << ';';
    std::cout << "\n  events:";
    for (const auto& [kind, count] : user.tally())
        std::cout << ' ' << kind << ' ' << count << ';';
    std::cout << "\n  VmRSS: " << rssStart << " kB at the start, " << rssWarm << " kB after a tenth of the events, "
              << rssEnd << " kB at the end\n";
    if (options.maxRssGrowthKb >= 0 && rssEnd - rssWarm > options.maxRssGrowthKb) {
        std::cerr << "random_input: the resident size grew by " << rssEnd - rssWarm << " kB, more than "
                  << options.maxRssGrowthKb << " kB\n";
        return 1;
    }
    return 0;
}
