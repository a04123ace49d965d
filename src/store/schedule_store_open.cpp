#include "store/schedule_store.h"

#include "platform/file_dialogs.h"
#include "platform/file_system.h"
#include "store/file_copy.h"
#include "store/fresh_file.h"
#include "store/retry.h"
#include "store/schema_block.h"
#include "store/store_error.h"

#include <array>

namespace dz {

namespace {

constexpr std::u16string_view kFilterName = u"Duzarodivaz";
constexpr std::u16string_view kFilePattern = u"*.adb";
constexpr std::u16string_view kDefaultExtension = u"adb";

}  // namespace

bool ScheduleStore::OpenStore(std::optional<std::u16string> path, OpenMode mode)
{
    const bool chosenInDialog = !path;
    if (chosenInDialog) path = ChooseFile(mode);
    if (!path) return false;
    if (mode == OpenMode::Copy) return IsOpen() && CopyFile(*files_, OnDisk(Paths().schedule), OnDisk(*path));
    if (mode == OpenMode::New && !CreateSchedule(*path)) return false;
    if (!OpenExisting(*path)) return false;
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
    const FileDialogRequest request{std::u16string(kFilterName), std::u16string(kFilePattern), folder_,
                                    std::u16string(kDefaultExtension), opening};
    return opening ? dialogs_->ChooseFileToOpen(request) : dialogs_->ChooseFileToSave(request);
}

bool ScheduleStore::CreateSchedule(const std::u16string& path)
{
    const std::string onDisk = OnDisk(path);
    // A schedule made in place of a file keeps who may read that file.
    std::unique_ptr<File> file = CreateFresh(*files_, onDisk, files_->Status(onDisk));
    if (!file) {
        StoreError(*ui_, path, StoreMessage::CantCreate, StoreCaption::FileCreate);
        return false;
    }
    CloseStore();
    const std::vector<std::uint8_t> bytes = EmptySchedule();
    if (!file->Append(bytes.data(), bytes.size()) || !file->Sync()) {
        file.reset();
        files_->Remove(onDisk);
        StoreError(*ui_, path, StoreMessage::CantCreate, StoreCaption::FileCreate);
        return false;
    }
    return true;
}

bool ScheduleStore::OpenExisting(const std::u16string& path)
{
    const std::string onDisk = OnDisk(path);
    std::unique_ptr<File> file = TryRepeatedly(*files_, [&] { return files_->OpenForReading(onDisk); });
    if (!file) {
        StoreError(*ui_, path, StoreMessage::NotFound, StoreCaption::FileOpen);
        return false;
    }
    std::array<std::uint8_t, kScheduleMagic.size()> magic{};
    if (!file->ReadAt(0, magic.data(), magic.size()) || magic != kScheduleMagic) {
        StoreError(*ui_, path, StoreMessage::NotScheduleFile, StoreCaption::FileOpen);
        return false;
    }
    CloseStore();
    std::optional<StoredLayout> layout = ReadScheduleLayout(*file);
    if (!layout) {
        StoreError(*ui_, path, StoreMessage::InvalidData, StoreCaption::FileOpen);
        return false;
    }
    Adopt(std::move(file), std::move(*layout));
    return true;
}

}  // namespace dz
