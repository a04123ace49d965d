/*
 * Reads the words after "render" into a RenderRequest, opens the named schedule on a Program whose
 * seams need no desktop, draws one view into a QImage and writes it as a PNG file.
 * RunRenderCommand installs a Qt message filter first and then reads the request. Only a complete
 * request reaches RenderCommand, which makes sure a Qt application object exists before anything
 * is drawn. A bad command line gives kToolUsage after one line on err; a schedule that does not
 * open or a picture that is not written gives kToolFailure.
 */
#include "tool/render/render_command.h"

#include "calendar/unicode_text.h"
#include "platform/iconv_code_page.h"
#include "platform/posix_file_system.h"
#include "platform/system_clock.h"
#include "seams/no_file_dialogs.h"
#include "store/store_paths.h"
#include "tool/date_option.h"
#include "tool/headless_seams.h"
#include "tool/headless_ui.h"
#include "tool/tool_command.h"
#include "tool/usage_error.h"
#include "views/month/render_month.h"
#include "views/program.h"
#include "views/schedule/render_schedule.h"
#include "views/three_month/render_three_month.h"
#include "views/todo/render_todo.h"
#include "views/week/render_week.h"
#include "views/zoom.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImageWriter>
#include <QtGlobal>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace dz {

namespace {

// The first command-line word is compared whole against these names, so "Month" or "mon" names no
// view.
constexpr std::array<std::pair<const char*, RenderedView>, 5> kViewNames = {{
    {"month", RenderedView::Month},
    {"day", RenderedView::Day},
    {"week", RenderedView::Week},
    {"todo", RenderedView::ToDo},
    {"three", RenderedView::ThreeMonth},
}};

// A picture larger than this on either side is surely a typing error.
constexpr int kLargestSide = 4096;

// A whole number from `least` to `most`, else the usage error naming what
// the option wants.
std::optional<int> NumberOption(const std::string& option, const std::string& text, int least, int most,
                                const std::string& what, std::ostream& err)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars takes no leading space or '+', and the end check refuses trailing characters, so
    // "800px" stops after 800 and is refused; "0" for --width parses but is below the least of 1.
    if (error != std::errc() || end != text.data() + text.size() || value < least || value > most) {
        UsageError(err, option + ": " + Quoted(text) + " is not " + what + " from " + std::to_string(least) + " to " +
                            std::to_string(most));
        return std::nullopt;
    }
    return value;
}

// Qt notes on standard error that XDG_RUNTIME_DIR is not set, as under
// cron; drawing into a file needs no runtime folder, and a cron job would
// mail the note every time.
void QuietAboutTheRuntimeFolder(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only this one note is dropped, matched by its start; every other message goes on to standard
    // error.
    if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    // qFormatLogMessage gives the text without a line end, so one is added before writing.
    std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')), stderr);
}

// The machine's clock, or one that stands at the start of a given day.
class RenderClock final : public Clock {
public:
    // While `day` is empty this is the system clock; TickCount stays on the real clock either way.
    LocalTime Now() const override { return day ? *day : system_.Now(); }
    std::uint64_t TickCount() const override { return system_.TickCount(); }

    std::optional<LocalTime> day;

private:
    SystemClock system_;
};

// Month, and any value the switch does not list, falls through to the month view.
QImage RenderView(Program& program, const RenderRequest& request)
{
    switch (request.view) {
    case RenderedView::Day: return RenderScheduleView(program, request.date, request.width, request.height);
    case RenderedView::Week: return RenderWeekView(program, request.date, request.width, request.height);
    case RenderedView::ToDo: return RenderToDoView(program, request.date, request.width, request.height);
    case RenderedView::ThreeMonth: return RenderThreeMonthView(program, request.date, request.width, request.height);
    case RenderedView::Month: break;
    }
    return RenderMonthView(program, request.date, request.width, request.height);
}

// The program with the seams of a run without a desktop.
struct HeadlessProgram {
    RenderClock clock;
    HeadlessUi ui;
    NoSettingsBackend settingsBackend;
    IconvCodePage codePage;
    PosixFileSystem files;
    NoFileDialogs dialogs;
    NoClipboard clipboard;
    // Members are built in declaration order, so every seam exists before Program is given
    // references to them.
    Program program{{clock, ui, settingsBackend, codePage, files, dialogs, clipboard}};
};

}  // namespace

// After the view word, options and plain words may come in any order; plain words are the paths.
// For "week a.adb out.png --date 2001/11/28 --width 800" the view is Week, schedule a.adb, picture
// out.png, width 800, and the height keeps the fresh window's.
std::optional<RenderRequest> ReadRenderRequest(const std::vector<std::string>& arguments, std::ostream& err)
{
    if (arguments.empty()) {
        UsageError(err, "the view to draw is missing");
        return std::nullopt;
    }
    const auto named = std::ranges::find(kViewNames, arguments[0], &std::pair<const char*, RenderedView>::first);
    if (named == kViewNames.end()) {
        UsageError(err, Quoted(arguments[0]) + " is not a view: month, day, week, todo or three");
        return std::nullopt;
    }
    // Date 0 is the mark for "no --date yet", checked after the loop; width, height and zoom start
    // at the fresh window's values.
    RenderRequest request{named->second, 0, {}, {}, kFreshClientWidth, kFreshViewHeight, kPlainZoomPercent};
    std::vector<std::string> paths;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Any word without the leading "--" counts as a path, whatever its position.
        if (!argument.starts_with("--")) {
            paths.push_back(argument);
            continue;
        }
        const bool zoom = argument == "--zoom";
        if (argument != "--date" && argument != "--width" && argument != "--height" && !zoom) {
            UnexpectedWord(arguments, i, err);
            return std::nullopt;
        }
        // The increment consumes the value, which is never checked for a leading "--": "--width
        // --height" reads "--height" as the width and is refused as no number.
        if (++i == arguments.size()) {
            MissingValue(argument, argument == "--date" ? "a date" : zoom ? "a percentage" : "a number of pixels", err);
            return std::nullopt;
        }
        const std::string& value = arguments[i];
        if (argument == "--date") {
            const std::optional<PackedDate> date = DateOption(argument, value, err);
            if (!date) return std::nullopt;
            request.date = *date;
            continue;
        }
        const std::optional<int> number =
            zoom ? NumberOption(argument, value, kMinZoomPercent, kMaxZoomPercent, "a percentage", err)
                 : NumberOption(argument, value, 1, kLargestSide, "a number of pixels", err);
        if (!number) return std::nullopt;
        (zoom ? request.zoomPercent : argument == "--width" ? request.width : request.height) = *number;
    }
    if (request.date == 0) {
        UsageError(err, "--date is missing: the day to draw");
        return std::nullopt;
    }
    // With three or more paths, the third is the one named.
    if (paths.size() > 2) {
        UsageError(err, Quoted(paths[2]) + " is one word too many");
        return std::nullopt;
    }
    // No path means FILE is missing; one path means only the picture name is.
    if (paths.size() < 2) {
        UsageError(err, paths.empty() ? "FILE is missing" : "OUT.png is missing");
        return std::nullopt;
    }
    request.schedule = paths[0];
    request.picture = paths[1];
    return request;
}

int RenderCommand(const RenderRequest& request, std::ostream& err)
{
    // The last argument 0 keeps a QT_QPA_PLATFORM the caller set; it must happen before the
    // application object is built, as that is when Qt chooses its platform.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Fonts need an application object; a caller that has one keeps it.
    int argc = 1;
    // argc and argv are declared before `application`, so they outlive it; Qt wants both to stay
    // valid while the application object exists.
    char name[] = "duzarodivaz-render";
    char* argv[] = {name, nullptr};
    std::optional<QGuiApplication> application;
    if (!QCoreApplication::instance()) application.emplace(argc, argv);

    HeadlessProgram headless;
    Program& program = headless.program;
    // The command-line path is taken as UTF-8; its folder and name go into the settings as the
    // schedule's place.
    const std::u16string path = Utf8ToUtf16(request.schedule);
    FolderAndName place = SplitPath(path);
    program.settings.AppFileDir = std::move(place.folder);
    program.settings.AppFileName = std::move(place.name);
    // applicationFilePath needs the application object, which exists by now in either case.
    program.settings.ExecuteName = QCoreApplication::applicationFilePath().toStdU16String();
    if (!program.store.OpenStore(path, OpenMode::Open)) {
        err << headless.ui.FailureReason("the schedule could not be opened") << '\n';
        return kToolFailure;
    }
    if (request.view == RenderedView::ToDo)
        headless.clock.day = LocalTime{YearOf(request.date), MonthOf(request.date), DayOf(request.date)};
    // The zoom is applied to the fonts before the view is drawn.
    program.kit.SetFontScale(FontScale{1.0, request.zoomPercent});
    const QImage picture = RenderView(program, request);
    // The format is fixed as "png", so "out.jpg" still receives PNG data.
    QImageWriter writer(QString::fromStdString(request.picture), "png");
    if (!writer.write(picture)) {
        err << request.picture << ": the picture could not be written: " << writer.errorString().toStdString() << '\n';
        return kToolFailure;
    }
    return kToolSuccess;
}

// The handler is installed before any Qt object is built, so the note from building
// QGuiApplication is filtered too.
int RunRenderCommand(const std::vector<std::string>& arguments, std::ostream& err)
{
    // The reason of a usage error is said here; the tool adds its usage line.
    qInstallMessageHandler(QuietAboutTheRuntimeFolder);
    const std::optional<RenderRequest> request = ReadRenderRequest(arguments, err);
    // No usage line is printed here; kToolUsage alone goes back.
    return request ? RenderCommand(*request, err) : kToolUsage;
}

}  // namespace dz
