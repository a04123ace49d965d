/*
 * Opens and reads a schedule store for the command-line tool. Open first sets the folder and name
 * that the store's side files follow, then opens. ReadFrom positions the store at a date and feeds
 * records to a visitor. ReadFile opens by path alone, without setting folder and name, and then
 * reads as ReadFrom does. Failures are explained by the first message HeadlessUi recorded.
 */
#include "tool/headless_store.h"

#include "calendar/unicode_text.h"

namespace dz {

bool HeadlessStore::Open(const std::string& path, std::ostream& err)
{
    const std::u16string wide = Utf8ToUtf16(path);
    FolderAndName split = SplitPath(wide);
    folder = std::move(split.folder);
    name = std::move(split.name);
    store.NoticeLockWait([&err, path] { err << path << " is being changed by another program; waiting\n"; });
    if (store.OpenStore(wide, OpenMode::Open)) return true;
    err << Failure("the schedule could not be opened") << '\n';
    return false;
}

bool HeadlessStore::ReadFrom(PackedDate from, const std::function<bool(const ItemRecord&)>& visit,
                             const StoredRecordFilter& wanted)
{
    // The store is bound to `item`, so setting its key before SeekKey starts the read at the first
    // record dated `from` or later. A `from` of 0 starts at the beginning.
    SetKey(item, RecordKey{from, 0, 0, 0});
    store.SeekKey();
    while (wanted.TakesAll() ? store.ReadNext() : store.ReadNextWanted(wanted))
        if (!visit(item)) return true;
    // After the last record, success also requires that the store is still open and that no
    // message was shown.
    return store.IsOpen() && ui.FirstMessage().empty();
}

int HeadlessStore::ReadFile(const std::string& path, PackedDate from,
                            const std::function<bool(const ItemRecord&)>& visit, std::ostream& err,
                            const StoredRecordFilter& wanted)
{
    if (!store.OpenStore(Utf8ToUtf16(path), OpenMode::Open)) {
        err << Failure("the schedule could not be opened") << '\n';
        return kToolFailure;
    }
    if (!ReadFrom(from, visit, wanted)) {
        err << Failure("the records could not be read") << '\n';
        return kToolFailure;
    }
    return kToolSuccess;
}

}  // namespace dz
