// SPDX-License-Identifier: GPL-3.0-or-later
// Random input against the real book, offscreen and in-process: a seeded random
// user sends events to the visible window and the book's rules are checked after
// every one of them. A run that ends is followed by a new one until the event
// budget is spent. A failure prints the seed and the events that led to it;
// --seed and --events replay it exactly.
#include "book_rules.h"
#include "qt/platform/platform.h"
#include "random_user.h"
#include "shell/tirelou_book.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QPixmapCache>

#include <malloc.h>

#include <iostream>
#include <map>
#include <memory>

using namespace tirelou;
using namespace tirelou::reliability;

namespace {

struct Options {
    std::uint64_t seed = 1;
    long events = 0;
    long maxHeapGrowthKb = -1; // negative: memory not checked
    long maxRssGrowthKb = -1;
};

Options parse(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription("Random input against the book, with its rules checked after every event.");
    parser.addHelpOption();
    const QCommandLineOption seed("seed", "The random user's seed.", "number", "1");
    const QCommandLineOption events("events", "How many events to send.", "count", "20000");
    const QCommandLineOption heap("max-heap-growth-kb",
                                  "Fail when the heap in use grows by more than this from the first tenth of the "
                                  "events to the end. Turns off Qt's pixmap cache (see docs/reliability.md).",
                                  "kB");
    const QCommandLineOption rss("max-rss-growth-kb", "The same for the resident size.", "kB");
    parser.addOptions({seed, events, heap, rss});
    parser.process(arguments);
    const auto limit = [&](const QCommandLineOption& option) { return parser.isSet(option) ? parser.value(option).toLong() : -1; };
    return {parser.value(seed).toULongLong(), parser.value(events).toLong(), limit(heap), limit(rss)};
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

long heapInUseKb() { return long(mallinfo2().uordblks / 1024); }

struct Memory {
    long rss;
    long heap;
};
Memory measure() { return {residentKb(), heapInUseKb()}; }

// What the event left behind is done before the rules are checked, as between two real events.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::string endOf(const testing::BookRun& run)
{
    if (!run.program().ended())
        return "the end of the budget";
    switch (run.events().back().kind) {
    case testing::RecordedEvent::Kind::Key: return "a key on the splash";
    case testing::RecordedEvent::Kind::Close: return "a close";
    case testing::RecordedEvent::Kind::Click: break;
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

bool grewTooMuch(const char* what, long before, long after, long limit)
{
    if (limit < 0 || after - before <= limit)
        return false;
    std::cerr << "random_input: the " << what << " grew by " << after - before << " kB, more than " << limit << " kB\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qt::prepareApplication(tirelouBook());
    const Options options = parse(application.arguments());
    // Qt 6.4's pixmap cache never forgets the keys of pixmaps it has dropped, and the
    // style keys its button pixmaps by palette, which every new window has afresh:
    // thousands of runs in one process grow it by some kilobytes a run. One run of
    // the program creates each window once, so only this soak sees it; without the
    // cache the heap measures the book alone.
    if (options.maxHeapGrowthKb >= 0)
        QPixmapCache::setCacheLimit(0);

    RandomUser user(options.seed);
    long event = 0;
    long runs = 0;
    std::map<std::string, long> ends;
    std::array<long, windowCount> reached{};
    const Memory start = measure();
    std::optional<Memory> warm;

    while (event < options.events) {
        auto run = std::make_unique<testing::BookRun>();
        BookRules rules;
        std::vector<std::string> runLog{"start-up"};
        ++runs;
        while (true) {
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
        ++ends[endOf(*run)];
        user.newRun();
        run.reset();
        if (const auto left = QApplication::allWidgets(); !left.isEmpty()) {
            std::cerr << "random_input: seed " << options.seed << ", event " << event << ": " << left.size()
                      << " widgets outlive their run, among them a " << left.front()->metaObject()->className() << '\n';
            return 1;
        }
        if (!warm && event >= options.events / 10)
            warm = measure();
    }

    const Memory end = measure();
    const Memory warmed = warm.value_or(end);
    std::cout << "seed " << options.seed << ": " << event << " events in " << runs << " runs\n  ended by:";
    for (const auto& [how, count] : ends)
        std::cout << ' ' << how << ' ' << count << ';';
    std::cout << "\n  runs that reached:";
    for (std::size_t i = 0; i < windowCount; ++i)
        std::cout << ' ' << windowNames[i] << ' ' << reached[i] << ';';
    std::cout << "\n  events:";
    for (const auto& [kind, count] : user.tally())
        std::cout << ' ' << kind << ' ' << count << ';';
    std::cout << "\n  VmRSS " << start.rss << " kB at the start, " << warmed.rss << " kB after a tenth of the events, "
              << end.rss << " kB at the end; heap in use " << start.heap << ", " << warmed.heap << ", " << end.heap
              << " kB\n";
    const bool grew = grewTooMuch("heap in use", warmed.heap, end.heap, options.maxHeapGrowthKb)
                    | grewTooMuch("resident size", warmed.rss, end.rss, options.maxRssGrowthKb);
    return grew ? 1 : 0;
}
