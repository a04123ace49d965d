/*
 * Opens, copies and creates schedule files, asking for the path in a file dialog when none is
 * given. OpenStore picks the work by mode: Copy copies the open file to the path, New writes an
 * empty schedule and then opens it as Open does. LoadSchedule opens a file with retries, checks
 * its magic bytes and reads its head and index; OpenExisting adopts the result and records the
 * file's status for the later replacement checks. Creating and copying hold the change lock of the
 * target path through LockOf while they write.
 */
#include "store/schedule_store.h"

#include "seams/file_dialogs.h"
#include "seams/file_system.h"
#include "store/change_lock.h"
#include "store/file_copy.h"
#include "store/retry.h"
#include "store/schema_block.h"
#include "store/store_error.h"
#include "store/working_files.h"

#include <array>

namespace dz {

namespace {

constexpr std::u16string_view kFilterName = u"Duzarodivaz";
constexpr std::u16string_view kFilePattern = u"*.adb";
constexpr std::u16string_view kDefaultExtension = u"adb";

}  // namespace

bool ScheduleStore::OpenStore(std::optional<std::u16string> path, OpenMode mode)
{
    // Kept because `path` is overwritten by the dialog's choice just below.
    const bool chosenInDialog = !path;
    if (chosenInDialog) path = ChooseFile(mode);
    if (!path) return false;
    // A copy needs an open schedule and returns before the folder and name are touched, even when
    // the path came from the dialog.
    if (mode == OpenMode::Copy) return IsOpen() && CopySchedule(*path);
    // A created schedule then goes through OpenExisting like any other.
    if (mode == OpenMode::New && !CreateSchedule(*path)) return false;
    if (!OpenExisting(*path)) return false;
    // Folder and name change only after the open succeeded, so a failed open leaves the settings
    // as they were.
    if (chosenInDialog) {
        FolderAndName chosen = SplitPath(*path);
        folder_ = std::move(chosen.folder);
        name_ = std::move(chosen.name);
    }
    return true;
}

std::optional<std::u16string> ScheduleStore::ChooseFile(OpenMode mode)
{
    const bool opening = mode == OpenMode::Open;
    // The dialog starts in the store's current folder.
    const FileDialogRequest request{std::u16string(kFilterName), std::u16string(kFilePattern), folder_,
                                    std::u16string(kDefaultExtension), opening};
    return opening ? dialogs_->ChooseFileToOpen(request) : dialogs_->ChooseFileToSave(request);
}

// A new schedule, or one made in place of a file, is written whole beside
// it and then takes the name, waiting for another program's change of a
// schedule there. It keeps who may read the file it replaces.
bool ScheduleStore::CreateSchedule(const std::u16string& path)
{
    // The lock is held while `lock` lives, which covers the write and the rename below.
    std::optional<LockAttempt> lock = LockOf(path);
    if (!lock) return false;
    const RelatedPaths target = TargetPathsOf(*files_, RelatedPathsOf(SplitPath(path).folder, SplitPath(path).name));
    const std::string onDisk = OnDisk(target.schedule);
    WorkingFile file = CreateWorkingFile(*files_, target, WorkingKind::Working, files_->Status(onDisk));
    if (!file.file) {
        StoreError(*ui_, path, StoreMessage::CantCreate, StoreCaption::FileCreate);
        return false;
    }
    // The open store is closed only once the working file exists; from here any failure leaves no
    // schedule open.
    CloseStore();
    const std::vector<std::uint8_t> bytes = EmptySchedule();
    // Synced before the rename so the name never leads to a partly written file.
    const bool written = file.file->Append(bytes.data(), bytes.size()) && file.file->Sync();
    // The working file is closed before it is renamed.
    file.file.reset();
    // On any failure the working file is removed; the file at the path is only replaced by a
    // rename that succeeded.
    if (!written || !files_->Rename(file.path, onDisk)) {
        files_->Remove(file.path);
        StoreError(*ui_, path, StoreMessage::CantCreate, StoreCaption::FileCreate);
        return false;
    }
    // The folder is synced so the rename itself lasts.
    files_->SyncFolder(OnDisk(target.folder));
    return true;
}

// The copy replaces a file that may be a schedule another program is
// changing, so it waits for that change as a change of its own would.
bool ScheduleStore::CopySchedule(const std::u16string& path)
{
    // The optional that LockOf returns is a temporary living to the end of this full expression,
    // so the lock is held for the whole copy.
    return LockOf(path) && CopyFile(*files_, OnDisk(Paths().schedule), OnDisk(path));
}

std::optional<LockAttempt> ScheduleStore::LockOf(const std::u16string& path)
{
    const FolderAndName split = SplitPath(path);
    LockAttempt attempt =
        TakeChangeLock(*files_, TargetPathsOf(*files_, RelatedPathsOf(split.folder, split.name)), lockWaitNotice_);
    // Every state but Busy is handed back as a taken lock.
    if (attempt.state != LockState::Busy) return attempt;
    StoreError(*ui_, path, StoreMessage::InUse, StoreCaption::TempFile);
    return std::nullopt;
}

std::optional<ScheduleStore::LoadedSchedule> ScheduleStore::LoadSchedule(const std::u16string& path,
                                                                         LoadFailure failure)
{
    const std::string onDisk = OnDisk(path);
    std::unique_ptr<File> file = TryRepeatedly(*files_, [&] { return files_->OpenForReading(onDisk); });
    if (!file) {
        StoreError(*ui_, path, StoreMessage::NotFound, StoreCaption::FileOpen);
        return std::nullopt;
    }
    // The magic is checked before the layout is read, so a file that is not a schedule is named as
    // such.
    std::array<std::uint8_t, kScheduleMagic.size()> magic{};
    if (!file->ReadAt(0, magic.data(), magic.size()) || magic != kScheduleMagic) {
        StoreError(*ui_, path, StoreMessage::NotScheduleFile, StoreCaption::FileOpen);
        return std::nullopt;
    }
    std::optional<StoredLayout> layout = ReadScheduleLayout(*file);
    if (!layout) {
        // Only an unreadable head or index with Closes closes the store; a missing file or wrong
        // magic never does.
        if (failure == LoadFailure::Closes) CloseStore();
        StoreError(*ui_, path, StoreMessage::InvalidData, StoreCaption::FileOpen);
        return std::nullopt;
    }
    return LoadedSchedule{std::move(file), std::move(*layout)};
}

bool ScheduleStore::OpenExisting(const std::u16string& path)
{
    std::optional<LoadedSchedule> loaded = LoadSchedule(path, LoadFailure::Closes);
    if (!loaded) return false;
    // The old file is closed only after the new one loaded, so most failures keep it open.
    CloseStore();
    // The status of the opened handle is what ReplacedOnDisk later compares with the status found
    // by path.
    openedVersion_ = loaded->file->Status();
    Adopt(std::move(loaded->file), std::move(loaded->layout));
    return true;
}

}  // namespace dz
