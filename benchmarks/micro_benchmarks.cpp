// SPDX-License-Identifier: GPL-3.0-or-later
// The book's own operations, one at a time, on the offscreen platform: building each
// window from its description (its pictures decoded), its first paint, select-letter
// and next-page with the paint each causes, and decoding each picture.
#include "book_driver.h"

#include "pages/page_controls.h"
#include "pages/page_table.h"
#include "pictures/picture_table.h"
#include "qt/platform/platform.h"
#include "qt/windows/conversions.h"
#include "qt/windows/picture_control.h"
#include "qt/windows/qt_window.h"
#include "shell/tirelou_book.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include <memory>
#include <string>

namespace {

using namespace tirelou;
using benchmarks::BookDriver;

bool anyFailed = false;

void fail(benchmark::State& state, const std::string& why)
{
    anyFailed = true;
    state.SkipWithError(why.c_str());
}

std::string nameString(WindowId window) { return std::string(nameOf(window)); }

// A window on its own, outside any run: no event of it goes anywhere.
class NoEvents final : public WindowEvents {
public:
    void click(WindowId, std::string_view) override {}
    bool keyPress(WindowId, char32_t) override { return true; }
    void closed(WindowId) override {}
};

std::unique_ptr<qt::QtWindow> builtWindow(WindowId id, WindowEvents& events)
{
    auto window = std::make_unique<qt::QtWindow>(id, *tirelouBook().windows[indexOf(id)].description, events);
    window->build();
    return window;
}

// The whole window painted once, as its first expose paints it, into an image of the screen's format.
QImage paintWhole(QWidget& window)
{
    QImage image(window.size(), QImage::Format_RGB32);
    window.render(&image);
    return image;
}

void build(benchmark::State& state, WindowId id)
{
    NoEvents events;
    for (auto _ : state) {
        std::unique_ptr<qt::QtWindow> window = builtWindow(id, events);
        benchmark::DoNotOptimize(window.get());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void firstPaint(benchmark::State& state, WindowId id)
{
    NoEvents events;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<qt::QtWindow> window = builtWindow(id, events);
        state.ResumeTiming();
        QImage image = paintWhole(*window);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void buildAndFirstPaint(benchmark::State& state, WindowId id)
{
    NoEvents events;
    for (auto _ : state) {
        std::unique_ptr<qt::QtWindow> window = builtWindow(id, events);
        QImage image = paintWhole(*window);
        benchmark::DoNotOptimize(image.constBits());
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

// The page shown and painted; each iteration clicks its next letter button, round the
// page, so that every click shows a picture and writes a word, and waits for the repaint.
void selectLetter(benchmark::State& state, WindowId page)
{
    BookDriver book;
    if (!book.started() || !book.walkTo(page))
        return fail(state, "could not reach " + nameString(page));
    const auto letters = lettersOf(page);
    std::size_t next = 0;
    for (auto _ : state) {
        const LetterRow& letter = letters[next++ % letters.size()];
        if (!book.click(page, letter.button, page))
            return fail(state, "clicking " + std::string(letter.button) + " did not repaint " + nameString(page));
    }
    const LetterRow& last = letters[(next - 1) % letters.size()];
    auto* word = book.window(page)->client()->findChild<QLineEdit*>(qt::toQString(wordFieldName));
    if (!word || word->text() != qt::toQString(last.word))
        fail(state, "the word field does not show " + std::string(last.word));
}

// A fresh run brought to the page (not timed); the timed part is the click on its
// next-page button up to the next window's first paint, its build included.
void nextPage(benchmark::State& state, WindowId page)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<BookDriver>();
        const bool reached = book->started() && book->walkTo(page);
        state.ResumeTiming();
        const bool turned = reached && book->nextPage(page);
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
        if (!turned)
            return fail(state, "could not turn " + nameString(page));
    }
}

std::string pictureName(const PictureRow& row)
{
    return row.letter ? "img" + std::string(1, row.letter) : nameString(row.window) + '.' + std::string(row.control);
}

bool decodesAtItsSize(const PictureRow& row)
{
    return qt::PictureControl::decode(row.bytes).size() == QSize(row.width, row.height);
}

void decode(benchmark::State& state, const PictureRow& row)
{
    if (!decodesAtItsSize(row))
        return fail(state, pictureName(row) + " does not decode at its size");
    for (auto _ : state) {
        QImage image = qt::PictureControl::decode(row.bytes);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void decodeAll(benchmark::State& state)
{
    for (auto _ : state)
        for (const PictureRow& row : pictureTable) {
            QImage image = qt::PictureControl::decode(row.bytes);
            benchmark::DoNotOptimize(image.constBits());
        }
}

void registerAll()
{
    const auto add = [](const std::string& name, auto function, auto... arguments) {
        benchmark::RegisterBenchmark(name.c_str(), function, arguments...)->Unit(benchmark::kMicrosecond);
    };
    for (std::size_t i = 0; i < windowCount; ++i) {
        const WindowId window = windowAt(i);
        add("build/" + nameString(window), build, window);
        add("first_paint/" + nameString(window), firstPaint, window);
        add("build_and_first_paint/" + nameString(window), buildAndFirstPaint, window);
    }
    for (const PageRow& page : pageTable)
        add("select_letter/" + nameString(page.page), selectLetter, page.page);
    for (const PageRow& page : pageTable)
        add("next_page/" + nameString(page.page), nextPage, page.page);
    for (const PictureRow& row : pictureTable)
        add("decode/" + pictureName(row), decode, row);
    add("decode_all", decodeAll);
}

} // namespace

int main(int argc, char** argv)
{
    // The figures are the program's own work, never an X server's: always offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    qt::prepareApplication(tirelouBook());

    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return anyFailed ? 1 : 0;
}
