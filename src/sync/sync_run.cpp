#include "sync/sync_run.h"

#include "calendar/text_convert.h"
#include "calendar/unicode_text.h"
#include "repeat/series_records.h"
#include "settings/settings.h"
#include "store/change_runner.h"
#include "store/item_schema.h"
#include "store/record_codec.h"
#include "store/schedule_layout.h"
#include "store/schedule_store.h"
#include "store/working_copy.h"
#include "sync/calendar_file_format.h"
#include "sync/content_hash.h"
#include "sync/schedule_items.h"
#include "sync/sync_decision.h"
#include "sync/vdir_folder.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace dz {

namespace {

constexpr int kLockTries = 50;
constexpr int kLockWaitMs = 100;
// A conflict's second version is titled so.
constexpr std::u16string_view kConflictTitle = u"衝突: ";
// Pairing every vanished item with every new one costs their product; past
// this an edit of the window's may count as a delete and an add.
constexpr std::size_t kMostPairings = 4'000'000;
// An edited item keeps at least this many of its six parts.
constexpr int kLeastLikeness = 3;
// How long ago a folder must have changed for its time to be trusted.
constexpr std::int64_t kSettledNs = 2'000'000'000;

std::string Hex32(std::uint64_t value)
{
    char text[9];
    std::snprintf(text, sizeof text, "%08llx", static_cast<unsigned long long>(value & 0xffffffffULL));
    return text;
}

std::string NewUid()
{
    std::random_device random;
    std::string uid;
    for (int i = 0; i < 4; ++i) uid += Hex32(random());
    return uid + "@duzarodivaz";
}

// A file name from the UID: letters, digits and a few safe signs kept.
std::string FileNameOf(const std::string& uid, const std::set<std::string>& taken)
{
    std::string base;
    for (const char c : uid.substr(0, 120)) {
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '_' || c == '@' || c == '.';
        base += safe ? c : '_';
    }
    if (base.empty() || base.starts_with('.')) base.insert(0, "item");
    std::string name = base + ".ics";
    for (int n = 2; taken.contains(name); ++n) name = base + '-' + std::to_string(n) + ".ics";
    return name;
}

// One item of the sync as this run sees it.
struct Unit {
    SyncUnit known;  // from the state; empty for a new one
    bool inState = false;
    // The schedule's items, in the order of the known members, with nullptr
    // where a member has gone.
    std::vector<const ScheduleItem*> items;
    SideChange schedule = SideChange::Absent;
    std::optional<FileStamp> stamp;  // of its file, when there is one
    // The file's items, when it changed or is new: apart, as few units have them.
    std::unique_ptr<CalendarFileItems> read;
    std::uint64_t fileHash = 0;
    SideChange vdir = SideChange::Absent;
    bool skip = false;
};

std::multiset<std::uint64_t> ContentsOf(const std::vector<const ScheduleItem*>& items)
{
    std::multiset<std::uint64_t> contents;
    for (const ScheduleItem* item : items)
        if (item) contents.insert(item->content);
    return contents;
}

std::multiset<std::uint64_t> ContentsOf(const CalendarFileItems& read)
{
    std::multiset<std::uint64_t> contents;
    for (const CalendarMember& member : read.members) contents.insert(SharedContentHash(member.item, member.days));
    return contents;
}

class SyncRun {
public:
    // Without a format the run stops short of the first calendar file it
    // would read or write.
    SyncRun(const SyncRequest& request, SyncServices& services, const CalendarFileFormat* format)
        : request_(request),
          services_(services),
          format_(format),
          folderAndName_(SplitPath(Utf8ToUtf16(request.schedulePath))),
          store_(StoreServices{services.files, services.ui, services.dialogs}, BoundRecord(bound_, services.codePage),
                 folderAndName_.folder, folderAndName_.name)
    {}

    // Nothing when the run needed the format it lacks.
    std::optional<SyncResult> Run();

private:
    bool Fail(std::string why)
    {
        result_.error = std::move(why);
        return false;
    }
    bool Open();
    bool LockState();
    bool ReadState();
    bool StateFileHolds(const SyncState& state) const;
    bool ReadSides();
    void MatchScheduleItems(const std::vector<ScheduleItem>& items);
    void PairEdits(std::vector<std::pair<std::size_t, std::size_t>>& vanished, std::vector<const ScheduleItem*>& left);
    void ReadVdirSide(Unit& unit);
    std::unique_ptr<CalendarFileItems> ReadFile(std::string_view text, std::string& why) const;
    void AddNewVdirFiles(std::vector<const ScheduleItem*>& left);
    void Skip(Unit& unit, const std::string& name, std::string reason);
    SyncAction ActionOf(const Unit& unit) const;
    bool LacksFormat() const;
    void Apply(Unit& unit);
    void KeepScheduleVersion(Unit& unit, SyncUnit& next);
    void TakeVdirVersion(Unit& unit, SyncUnit next, const std::u16string_view titlePrefix);
    void DeleteScheduleItems(const Unit& unit);
    bool WriteFile(SyncUnit& next, const std::vector<CalendarMember>& members);
    bool ChangeSchedule();
    bool WriteState();
    SyncMember MemberOf(const ScheduleItem& item, const SyncMember* before) const;
    ItemRecord RecordOf(const ScheduleItem& item) const;

    const SyncRequest& request_;
    SyncServices& services_;
    const CalendarFileFormat* format_;
    bool lackedFormat_ = false;  // a file had to be read
    FolderAndName folderAndName_;
    ItemRecord bound_;
    ScheduleStore store_;
    SyncResult result_;

    std::string stateFolder_;
    std::string stateName_;
    std::string statePath_;
    std::unique_ptr<FileLock> stateLock_;
    SyncState state_;
    // The size of the state file as read, so that an unchanged state is not
    // written again; nothing when there was none.
    std::optional<std::uint64_t> stateSize_;
    std::vector<ScheduleItem> scheduleItems_;
    std::vector<VdirFile> vdirFiles_;
    std::unordered_map<std::string, std::size_t> filesByName_;
    FileStamp folderStamp_;
    bool folderUnchanged_ = false;
    bool wroteFolder_ = false;
    std::vector<Unit> units_;
    std::set<std::string> takenNames_;

    // What the run does to the schedule, and the new state.
    std::vector<const ScheduleItem*> deletes_;
    struct Insert {
        ItemRecord item;
        std::vector<PackedDate> days;
        std::size_t unit;  // in next_
        std::size_t member;
    };
    std::vector<Insert> inserts_;
    std::vector<SyncUnit> next_;
};

bool SyncRun::Open()
{
    if (services_.lockWait) store_.NoticeLockWait(services_.lockWait);
    if (!store_.OpenStore(Utf8ToUtf16(request_.schedulePath), OpenMode::Open))
        return Fail("the schedule could not be opened");
    const std::optional<FileStatus> folder = services_.files.Status(request_.vdirPath);
    if (!folder || !services_.files.Exists(request_.vdirPath + "/."))
        return Fail(request_.vdirPath + ": not a folder that can be read");
    folderStamp_ = StampOf(*folder);
    // The state belongs to this schedule and this folder, wherever either is
    // reached from.
    const std::string vdir = services_.files.FinalPath(request_.vdirPath).value_or(request_.vdirPath);
    const RelatedPaths paths = store_.Paths();
    stateFolder_ = paths.folder.empty() ? std::string(".") : Utf16ToUtf8(paths.folder);
    if (stateFolder_.size() > 1 && stateFolder_.ends_with('/')) stateFolder_.pop_back();
    stateName_ = "." + Utf16ToUtf8(paths.name) + ".sync-" + Hex32(HashOf(vdir));
    statePath_ = stateFolder_ + '/' + stateName_;
    return true;
}

bool SyncRun::LockState()
{
    for (int attempt = 0; attempt < kLockTries; ++attempt) {
        LockAttempt taken = services_.files.TryLock(statePath_ + ".lock");
        if (taken.state == LockState::Held) {
            stateLock_ = std::move(taken.lock);
            return true;
        }
        if (taken.state == LockState::Unsupported) return Fail(statePath_ + ".lock: cannot be locked");
        if (attempt == 0 && services_.lockWait) services_.lockWait();
        services_.files.SleepMs(kLockWaitMs);
    }
    return Fail(request_.schedulePath + " is being synced by another program");
}

// The state is read a piece at a time: a large one is never held whole.
bool SyncRun::ReadState()
{
    if (!services_.files.Exists(statePath_)) return true;
    const std::unique_ptr<File> file = services_.files.OpenForReading(statePath_);
    const std::int64_t size = file ? file->Size() : -1;
    if (size < 0) return Fail(statePath_ + ": cannot be read");
    SyncStateReader reader(static_cast<std::uint64_t>(size));
    bool isState = true;
    const bool read = ReadInPieces(*file, static_cast<std::uint64_t>(size),
                                   [&](std::string_view piece) { return isState = reader.Take(piece); });
    if (!read && isState) return Fail(statePath_ + ": cannot be read");
    std::optional<SyncState> state = reader.Finish();
    if (!state) return Fail(statePath_ + ": not a sync state; move it away to sync afresh");
    state_ = std::move(*state);
    stateSize_ = static_cast<std::uint64_t>(size);
    return true;
}

bool SyncRun::StateFileHolds(const SyncState& state) const
{
    if (!stateSize_) return false;
    const std::unique_ptr<File> file = services_.files.OpenForReading(statePath_);
    std::uint64_t offset = 0;
    return file && IsTextOf(state, *stateSize_, [&](char* buffer, std::size_t count) {
               const bool read = file->ReadAt(offset, buffer, count);
               offset += count;
               return read;
           });
}

bool SyncRun::ReadSides()
{
    std::optional<std::vector<ScheduleItem>> items =
        ReadScheduleItems(store_, bound_, format_ != nullptr, state_.units.size());
    if (!items) return Fail("the records could not be read");
    scheduleItems_ = std::move(*items);
    // A folder as the last sync left it holds the files that sync saw.
    folderUnchanged_ = state_.folder == folderStamp_;
    if (!folderUnchanged_) {
        std::optional<std::vector<VdirFile>> listed = ListVdir(services_.files, request_.vdirPath);
        if (!listed) return Fail(request_.vdirPath + ": not a folder that can be read");
        vdirFiles_ = std::move(*listed);
    }
    for (std::size_t i = 0; i < vdirFiles_.size(); ++i) filesByName_.emplace(vdirFiles_[i].name, i);
    units_.reserve(state_.units.size() + scheduleItems_.size() + vdirFiles_.size());
    for (SyncUnit& known : state_.units) {
        Unit unit;
        unit.known = std::move(known);
        unit.inState = true;
        unit.items.assign(unit.known.members.size(), nullptr);
        units_.push_back(std::move(unit));
    }
    MatchScheduleItems(scheduleItems_);
    return true;
}

void SyncRun::MatchScheduleItems(const std::vector<ScheduleItem>& items)
{
    // The items by serial, first day and start, those of one key in the
    // order read (the pointers run through `items` in that order); each is
    // taken once, and what is not taken is left over in that order.
    using Key = std::tuple<std::uint32_t, PackedDate, std::uint32_t>;
    std::vector<std::pair<Key, const ScheduleItem*>> bySerial;
    bySerial.reserve(items.size());
    for (const ScheduleItem& item : items)
        bySerial.emplace_back(Key{item.serial, item.itemDate, item.fingerprint.start}, &item);
    std::ranges::sort(bySerial);
    std::vector<bool> taken(bySerial.size());
    std::vector<std::pair<std::size_t, std::size_t>> vanished;
    for (std::size_t u = 0; u < units_.size(); ++u) {
        Unit& unit = units_[u];
        for (std::size_t m = 0; m < unit.known.members.size(); ++m) {
            const SyncMember& member = unit.known.members[m];
            const Key key{member.serial, member.itemDate, member.fingerprint.start};
            auto found = std::ranges::lower_bound(bySerial, key, {}, &std::pair<Key, const ScheduleItem*>::first);
            while (found != bySerial.end() && found->first == key && taken[found - bySerial.begin()]) ++found;
            if (found == bySerial.end() || found->first != key) {
                vanished.emplace_back(u, m);
                continue;
            }
            unit.items[m] = found->second;
            taken[found - bySerial.begin()] = true;
        }
    }
    std::vector<const ScheduleItem*> left;
    for (std::size_t i = 0; i < bySerial.size(); ++i)
        if (!taken[i]) left.push_back(bySerial[i].second);
    PairEdits(vanished, left);
    for (Unit& unit : units_) {
        const bool any = std::ranges::any_of(unit.items, [](const ScheduleItem* item) { return item != nullptr; });
        bool same = std::ranges::all_of(unit.items, [](const ScheduleItem* item) { return item != nullptr; });
        for (std::size_t m = 0; same && m < unit.items.size(); ++m)
            same = unit.items[m]->content == unit.known.members[m].content;
        unit.schedule = !any ? SideChange::Deleted : same ? SideChange::Unchanged : SideChange::Changed;
        ReadVdirSide(unit);
    }
    AddNewVdirFiles(left);
    for (const ScheduleItem* item : left) {
        if (!item) continue;
        Unit unit;
        unit.items.push_back(item);
        unit.schedule = SideChange::New;
        units_.push_back(std::move(unit));
    }
}

// An item the window saved again has a new serial: the vanished member
// most like it, in at least half its parts, is taken to be what it was.
void SyncRun::PairEdits(std::vector<std::pair<std::size_t, std::size_t>>& vanished,
                        std::vector<const ScheduleItem*>& left)
{
    if (vanished.empty() || left.empty() || vanished.size() * left.size() > kMostPairings) return;
    struct Pairing {
        int likeness;
        std::size_t vanished;
        std::size_t left;
    };
    std::vector<Pairing> pairings;
    for (std::size_t v = 0; v < vanished.size(); ++v) {
        const auto [u, m] = vanished[v];
        const ItemFingerprint& was = units_[u].known.members[m].fingerprint;
        for (std::size_t l = 0; l < left.size(); ++l) {
            const int likeness = was.Likeness(left[l]->fingerprint);
            if (likeness >= kLeastLikeness) pairings.push_back({likeness, v, l});
        }
    }
    std::ranges::stable_sort(pairings, [](const Pairing& a, const Pairing& b) { return a.likeness > b.likeness; });
    std::vector<bool> paired(vanished.size());
    for (const Pairing& pairing : pairings) {
        if (paired[pairing.vanished] || !left[pairing.left]) continue;
        const auto [u, m] = vanished[pairing.vanished];
        units_[u].items[m] = left[pairing.left];
        left[pairing.left] = nullptr;
        paired[pairing.vanished] = true;
    }
}

std::unique_ptr<CalendarFileItems> SyncRun::ReadFile(std::string_view text, std::string& why) const
{
    std::optional<CalendarFileItems> items = format_->Read(text, why);
    return items ? std::make_unique<CalendarFileItems>(std::move(*items)) : nullptr;
}

void SyncRun::Skip(Unit& unit, const std::string& name, std::string reason)
{
    unit.skip = true;
    result_.skipped.push_back({name, std::move(reason)});
}

void SyncRun::ReadVdirSide(Unit& unit)
{
    if (folderUnchanged_) {
        unit.stamp = unit.known.stamp;
        unit.fileHash = unit.known.fileHash;
        unit.vdir = SideChange::Unchanged;
        return;
    }
    const auto listed = filesByName_.find(unit.known.file);
    if (listed == filesByName_.end()) {
        unit.vdir = SideChange::Deleted;
        return;
    }
    VdirFile& file = vdirFiles_[listed->second];
    unit.stamp = file.stamp;
    file.name.clear();  // claimed
    unit.fileHash = unit.known.fileHash;
    unit.vdir = SideChange::Unchanged;
    if (unit.stamp == unit.known.stamp) return;
    const std::optional<std::string> text = ReadWholeFile(services_.files, request_.vdirPath + '/' + unit.known.file);
    if (!text) return Skip(unit, unit.known.file, "cannot be read");
    unit.fileHash = HashOf(*text);
    if (unit.fileHash == unit.known.fileHash) return;
    if (!format_) {
        lackedFormat_ = true;
        return;
    }
    std::string why;
    unit.read = ReadFile(*text, why);
    if (!unit.read) return Skip(unit, unit.known.file, why);
    unit.vdir = SideChange::Changed;
}

// Files not known from the last sync. One whose items the schedule already
// holds, all of them, unsynced (as after a first sync of two copies of one
// schedule), is taken to be theirs.
void SyncRun::AddNewVdirFiles(std::vector<const ScheduleItem*>& left)
{
    std::multimap<std::uint64_t, std::size_t> unsynced;
    for (std::size_t l = 0; l < left.size(); ++l)
        if (left[l]) unsynced.emplace(left[l]->content, l);
    for (VdirFile& file : vdirFiles_) {
        if (file.name.empty()) continue;
        if (!format_) {
            lackedFormat_ = true;
            return;
        }
        Unit unit;
        unit.stamp = file.stamp;
        unit.vdir = SideChange::New;
        unit.known.file = file.name;
        const std::optional<std::string> text = ReadWholeFile(services_.files, request_.vdirPath + '/' + file.name);
        std::string why = "cannot be read";
        if (text) {
            unit.fileHash = HashOf(*text);
            unit.read = ReadFile(*text, why);
        }
        if (!unit.read) {
            result_.skipped.push_back({file.name, why});
            continue;
        }
        unit.known.uid = unit.read->uid.empty() ? NewUid() : unit.read->uid;
        std::vector<std::multimap<std::uint64_t, std::size_t>::iterator> found;
        for (const CalendarMember& member : unit.read->members) {
            auto [from, to] = unsynced.equal_range(SharedContentHash(member.item, member.days));
            while (from != to && std::ranges::find(found, from) != found.end()) ++from;
            if (from == to) break;
            found.push_back(from);
        }
        if (found.size() == unit.read->members.size()) {
            for (std::size_t m = 0; m < found.size(); ++m) {
                unit.items.push_back(left[found[m]->second]);
                SyncMember member;
                member.replacedDay = unit.read->members[m].replacedDay;
                member.replacedMinutes = unit.read->members[m].replacedMinutes;
                unit.known.members.push_back(member);
                left[found[m]->second] = nullptr;
                unsynced.erase(found[m]);
            }
            unit.schedule = SideChange::New;
        }
        units_.push_back(std::move(unit));
    }
}

SyncMember SyncRun::MemberOf(const ScheduleItem& item, const SyncMember* before) const
{
    SyncMember member;
    member.serial = item.serial;
    member.itemDate = item.itemDate;
    member.content = item.content;
    member.fingerprint = item.fingerprint;
    if (before) {
        member.replacedDay = before->replacedDay;
        member.replacedMinutes = before->replacedMinutes;
    }
    return member;
}

ItemRecord SyncRun::RecordOf(const ScheduleItem& item) const
{
    ItemRecord record;
    DecodeRecord(kItemSchema, item.record, record, services_.codePage);
    return record;
}

bool SyncRun::WriteFile(SyncUnit& next, const std::vector<CalendarMember>& members)
{
    if (next.uid.empty()) next.uid = NewUid();
    if (next.file.empty()) {
        if (takenNames_.empty()) {
            // The names in the folder, and those the state knows that may be
            // gone for now, are not given again (what it knew of units
            // already left as they were is in the new state by now).
            for (const auto& listed : filesByName_) takenNames_.insert(listed.first);
            for (const Unit& unit : units_) takenNames_.insert(unit.known.file);
            for (const SyncUnit& kept : next_) takenNames_.insert(kept.file);
        }
        next.file = FileNameOf(next.uid, takenNames_);
        takenNames_.insert(next.file);
    }
    const std::string text = format_->Write(next.uid, members);
    const std::optional<FileStamp> stamp = WriteWholeFile(services_.files, request_.vdirPath, next.file, text);
    if (!stamp) {
        result_.skipped.push_back({next.file, "cannot be written"});
        return false;
    }
    next.stamp = *stamp;
    next.fileHash = HashOf(text);
    wroteFolder_ = true;
    return true;
}

// The schedule's items go to the vdir file, and so into the state.
void SyncRun::KeepScheduleVersion(Unit& unit, SyncUnit& next)
{
    std::vector<CalendarMember> members;
    next.members.clear();
    for (std::size_t m = 0; m < unit.items.size(); ++m) {
        const ScheduleItem* item = unit.items[m];
        if (!item) continue;
        const SyncMember* before = m < unit.known.members.size() ? &unit.known.members[m] : nullptr;
        next.members.push_back(MemberOf(*item, before));
        members.push_back(
            {RecordOf(*item), item->days, next.members.back().replacedDay, next.members.back().replacedMinutes});
    }
    if (WriteFile(next, members)) ++result_.sent;
}

// The file's items replace the schedule's; `titlePrefix` marks a second
// version kept beside the schedule's.
void SyncRun::TakeVdirVersion(Unit& unit, SyncUnit next, const std::u16string_view titlePrefix)
{
    next.members.clear();
    next_.push_back(next);
    for (std::size_t m = 0; m < unit.read->members.size(); ++m) {
        CalendarMember& member = unit.read->members[m];
        // What only this program shows stays as the schedule had it.
        const ScheduleItem* was = m < unit.items.size() ? unit.items[m] : nullptr;
        if (was && titlePrefix.empty()) {
            const ItemRecord before = RecordOf(*was);
            member.item.ShowInMonth = before.ShowInMonth;
            member.item.ShowInWeek = before.ShowInWeek;
            member.item.ShowInDay = before.ShowInDay;
            member.item.Gray = before.Gray;
        }
        if (!titlePrefix.empty()) {
            const std::u16string title = std::u16string(titlePrefix) + ToWide(services_.codePage, member.item.Title);
            ToMultiByte(services_.codePage, title, member.item.Title, sizeof member.item.Title);
        }
        SyncMember synced;
        synced.replacedDay = member.replacedDay;
        synced.replacedMinutes = member.replacedMinutes;
        next_.back().members.push_back(synced);
        inserts_.push_back({member.item, member.days, next_.size() - 1, m});
    }
}

void SyncRun::DeleteScheduleItems(const Unit& unit)
{
    for (const ScheduleItem* item : unit.items)
        if (item) deletes_.push_back(item);
}

SyncAction SyncRun::ActionOf(const Unit& unit) const
{
    const bool same = unit.read && ContentsOf(unit.items) == ContentsOf(*unit.read);
    return DecideSync(unit.schedule, unit.vdir, same);
}

// Whether the run, without a format, came to a file it must read or write.
bool SyncRun::LacksFormat() const
{
    if (format_) return false;
    if (lackedFormat_) return true;
    return std::ranges::any_of(units_, [this](const Unit& unit) {
        if (unit.skip) return false;
        const SyncAction action = ActionOf(unit);
        return action == SyncAction::ToVdir || action == SyncAction::ToSchedule || action == SyncAction::KeepBoth;
    });
}

void SyncRun::Apply(Unit& unit)
{
    if (unit.skip) {
        if (unit.inState) next_.push_back(unit.known);
        return;
    }
    const SyncAction action = ActionOf(unit);
    // A unit left as it was needs nothing more of what the state knew of
    // it, which moves on instead of being copied.
    SyncUnit next = action == SyncAction::Nothing ? std::move(unit.known) : unit.known;
    if (unit.stamp) next.stamp = *unit.stamp;
    next.fileHash = unit.fileHash;
    switch (action) {
    case SyncAction::Nothing: {
        std::vector<SyncMember> members;
        members.reserve(unit.items.size());
        for (std::size_t m = 0; m < unit.items.size(); ++m)
            if (unit.items[m])
                members.push_back(MemberOf(*unit.items[m], m < next.members.size() ? &next.members[m] : nullptr));
        next.members = std::move(members);
        next_.push_back(std::move(next));
        return;
    }
    case SyncAction::ToVdir:
        KeepScheduleVersion(unit, next);
        next_.push_back(std::move(next));
        return;
    case SyncAction::ToSchedule:
        DeleteScheduleItems(unit);
        TakeVdirVersion(unit, std::move(next), u"");
        ++result_.received;
        return;
    case SyncAction::DeleteInVdir:
        wroteFolder_ = true;
        if (services_.files.Remove(request_.vdirPath + '/' + unit.known.file))
            ++result_.sent;
        else
            next_.push_back(unit.known);
        return;
    case SyncAction::DeleteInSchedule:
        DeleteScheduleItems(unit);
        ++result_.received;
        return;
    case SyncAction::Forget: return;
    case SyncAction::KeepBoth: {
        KeepScheduleVersion(unit, next);
        next_.push_back(std::move(next));
        SyncUnit copy;
        copy.uid = NewUid();
        TakeVdirVersion(unit, copy, kConflictTitle);
        // The second version goes to the vdir too, under a UID of its own.
        WriteFile(next_.back(), unit.read->members);
        ++result_.conflicts;
        return;
    }
    }
}

bool SyncRun::ChangeSchedule()
{
    if (deletes_.empty() && inserts_.empty()) {
        store_.EndChange();
        return true;
    }
    ScanRecord scan;
    WorkingCopy working(store_, scan);
    ChangeRunner runner(working, services_.ui);
    if (!working.PrepareWorkingCopy(services_.settings.FileMode == 1)) {
        store_.EndChange();
        return Fail("the schedule could not be changed");
    }
    std::uint32_t serial = store_.Generation();
    if (!inserts_.empty()) working.ReserveSerials(static_cast<std::uint32_t>(inserts_.size() - 1));
    for (Insert& insert : inserts_) {
        insert.item.Serial = serial;
        serial = NextGeneration(serial);
        SyncMember& member = next_[insert.unit].members[insert.member];
        const ScheduleItem stored = ScheduleItemOf(insert.item, insert.days, insert.item.Serial);
        const std::optional<PackedDate> replacedDay = member.replacedDay;
        const std::optional<int> replacedMinutes = member.replacedMinutes;
        member = MemberOf(stored, nullptr);
        member.replacedDay = replacedDay;
        member.replacedMinutes = replacedMinutes;
    }
    const bool run = runner.RunInForeground([&](const std::atomic<bool>& abortRequested) {
        for (const ScheduleItem* item : deletes_) {
            const SeriesRecords key{{}, item->hasTime, item->startTime, item->serial};
            if (!DeleteRecordsOnDays(working, scan, key, item->days, abortRequested)) return false;
        }
        for (const Insert& insert : inserts_) {
            if (!store_.EncodeRecordBuffer(insert.item)) return false;
            const SeriesRecords key{{}, insert.item.HasTime, insert.item.StartTime, insert.item.Serial};
            if (!InsertRecordsOnDays(working, scan, store_.RecordBuffer(), key, insert.days, abortRequested))
                return false;
        }
        return true;
    });
    if (!run) return Fail("the schedule could not be changed");
    return true;
}

bool SyncRun::WriteState()
{
    SyncState state;
    // After a change of its own, or with files it left alone, the folder is
    // looked at file by file again next time.
    const bool settled = services_.nowNs - folderStamp_.modifiedNs > kSettledNs;
    if (!wroteFolder_ && result_.skipped.empty() && settled) state.folder = folderStamp_;
    state.units = std::move(next_);
    if (StateFileHolds(state)) return true;
    if (!WriteWholeFile(services_.files, stateFolder_, stateName_, SyncStateText(state)))
        return Fail(statePath_ + ": cannot be written");
    return true;
}

std::optional<SyncResult> SyncRun::Run()
{
    if (!Open() || !LockState() || !ReadState()) return result_;
    if (!store_.BeginChange()) {
        Fail("the schedule could not be locked");
        return result_;
    }
    const bool read = ReadSides();
    if (!read || LacksFormat()) {
        store_.EndChange();
        if (!read) return result_;
        return std::nullopt;
    }
    // The new state takes the room of the state read, whose units have
    // moved out into the run's.
    next_ = std::move(state_.units);
    next_.clear();
    next_.reserve(units_.size());
    for (Unit& unit : units_) Apply(unit);
    if (ChangeSchedule()) WriteState();
    return result_;
}

}  // namespace

SyncResult SyncWithFormat(const SyncRequest& request, SyncServices& services, const CalendarFileFormat& format)
{
    return *SyncRun(request, services, &format).Run();
}

std::optional<SyncResult> SyncWithoutCalendarFiles(const SyncRequest& request, SyncServices& services)
{
    return SyncRun(request, services, nullptr).Run();
}

}  // namespace dz
