#include "tool/tool_commands.h"

#include "calendar/date_text.h"
#include "calendar/text_convert.h"
#include "calendar/time_text.h"
#include "calendar/unicode_text.h"
#include "platform/iconv_code_page.h"
#include "platform/posix_file_system.h"
#include "store/record_key.h"
#include "store/schedule_store.h"
#include "tool/date_option.h"
#include "tool/headless_seams.h"
#include "tool/headless_ui.h"
#include "tool/render_command.h"

#include <cstring>
#include <functional>
#include <optional>

namespace dz {

namespace {

// A schedule store with everything it needs to run without a screen.
struct HeadlessStore {
    PosixFileSystem files;
    HeadlessUi ui;
    NoFileDialogs dialogs;
    IconvCodePage codePage;
    ItemRecord item;
    std::u16string folder;
    std::u16string name;
    ScheduleStore store{StoreServices{files, ui, dialogs}, BoundRecord(item, codePage), folder, name};

    std::string Failure(const char* fallback) const { return ui.FailureReason(fallback); }

    // Reads every record from `from` on, in key order, handing each to
    // `visit` until it returns false. False when reading failed.
    bool ReadFrom(PackedDate from, const std::function<bool(const ItemRecord&)>& visit)
    {
        item.KeyDate = from;
        item.HasTime = 0;
        item.StartTime = 0;
        item.Serial = 0;
        store.SeekKey();
        while (store.ReadNext())
            if (!visit(item)) return true;
        return store.IsOpen() && ui.FirstMessage().empty();
    }
};

int CreateCommand(HeadlessStore& schedule, const std::u16string& path, std::ostream& err)
{
    if (schedule.store.OpenStore(path, OpenMode::New)) return kToolSuccess;
    err << schedule.Failure("the schedule could not be created") << '\n';
    return kToolFailure;
}

int CheckCommand(HeadlessStore& schedule, const std::u16string& path, std::ostream& out,
                 std::ostream& err)
{
    if (!schedule.store.OpenStore(path, OpenMode::Open)) {
        err << schedule.Failure("the schedule could not be opened") << '\n';
        return kToolFailure;
    }
    std::optional<RecordKey> previous;
    std::size_t count = 0;
    bool ordered = true;
    const bool read = schedule.ReadFrom(0, [&](const ItemRecord& item) {
        const RecordKey key = KeyOf(item);
        ordered = !previous || !(key < *previous);
        previous = key;
        ++count;
        return ordered;
    });
    if (!read) {
        err << schedule.Failure("the records could not be read") << '\n';
        return kToolFailure;
    }
    if (!ordered) {
        err << "record " << count << " is out of key order\n";
        return kToolFailure;
    }
    out << count << " records\n";
    return kToolSuccess;
}

void WriteListLine(const ItemRecord& item, const CodePage& codePage, std::ostream& out)
{
    const std::u16string time =
        item.HasTime ? FormatTime24(item.StartTime) : std::u16string(u"None");
    const std::u16string title =
        ToWide(codePage, std::string_view(item.Title, strnlen(item.Title, sizeof item.Title)));
    out << Utf16ToUtf8(FormatDate(item.KeyDate)) << '\t' << Utf16ToUtf8(time) << '\t'
        << item.Serial << '\t' << Utf16ToUtf8(title) << '\n';
}

int ListCommand(HeadlessStore& schedule, const std::u16string& path, PackedDate from,
                PackedDate to, std::ostream& out, std::ostream& err)
{
    if (!schedule.store.OpenStore(path, OpenMode::Open)) {
        err << schedule.Failure("the schedule could not be opened") << '\n';
        return kToolFailure;
    }
    const bool read = schedule.ReadFrom(from, [&](const ItemRecord& item) {
        if (item.KeyDate > to) return false;
        WriteListLine(item, schedule.codePage, out);
        return true;
    });
    if (!read) {
        err << schedule.Failure("the records could not be read") << '\n';
        return kToolFailure;
    }
    return kToolSuccess;
}

int Usage(std::ostream& err)
{
    err << "usage: duzarodivaz-tool new FILE | check FILE | list FILE [--from Y/M/D] [--to Y/M/D]\n"
           "       | render month --date Y/M/D FILE OUT.png [--width W --height H]\n";
    return kToolUsage;
}

}  // namespace

int RunToolCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.size() < 2) return Usage(err);
    const std::string& command = arguments[0];
    if (command == "render") {
        const std::optional<RenderRequest> request = ReadRenderRequest(arguments);
        return request ? RenderCommand(*request, err) : Usage(err);
    }
    const std::u16string path = Utf8ToUtf16(arguments[1]);
    HeadlessStore schedule;

    if (command == "new" && arguments.size() == 2) return CreateCommand(schedule, path, err);
    if (command == "check" && arguments.size() == 2) return CheckCommand(schedule, path, out, err);
    if (command != "list") return Usage(err);

    PackedDate from = 0;
    PackedDate to = 0xFFFF;
    for (std::size_t i = 2; i < arguments.size(); i += 2) {
        const std::optional<PackedDate> date =
            i + 1 < arguments.size() ? DateOption(arguments[i + 1]) : std::nullopt;
        if (!date) return Usage(err);
        if (arguments[i] == "--from")
            from = *date;
        else if (arguments[i] == "--to")
            to = *date;
        else
            return Usage(err);
    }
    return ListCommand(schedule, path, from, to, out, err);
}

}  // namespace dz
