#pragma once

#include "calendar/packed_date.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dz {

// What an item looked like, in parts, so that an item the window saved
// again (it then carries a new serial) can be matched to the one it was.
struct ItemFingerprint {
    std::uint64_t title = 0;
    std::uint64_t location = 0;
    std::uint64_t memo = 0;
    PackedDate itemDate = 0;
    std::uint32_t start = 0;  // HasTime and StartTime
    std::uint64_t rule = 0;

    // How many of the six parts agree.
    int Likeness(const ItemFingerprint& other) const;
    friend bool operator==(const ItemFingerprint&, const ItemFingerprint&) = default;
};

// One schedule item that a synced item is made of: a series, a single
// item, or an occurrence that stands apart from its series.
struct SyncMember {
    std::uint32_t serial = 0;
    PackedDate itemDate = 0;
    std::uint64_t content = 0;  // the item's hash as both sides can hold it
    ItemFingerprint fingerprint;
    // For an occurrence standing apart: the one of the series it replaces.
    std::optional<PackedDate> replacedDay;
    std::optional<int> replacedMinutes;

    friend bool operator==(const SyncMember&, const SyncMember&) = default;
};

// The vdir file as it was seen or written last: enough to know it unchanged
// without reading it.
struct FileStamp {
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::uint64_t inode = 0;

    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// One synced item: its UID, its file in the vdir, the file as it was, and
// the schedule items it was made of, all as at the end of the last sync.
struct SyncUnit {
    std::string uid;
    std::string file;
    FileStamp stamp;
    std::uint64_t fileHash = 0;
    std::vector<SyncMember> members;

    friend bool operator==(const SyncUnit&, const SyncUnit&) = default;
};

struct SyncState {
    // The vdir folder as the last sync found it before it began, kept only
    // when that sync wrote nothing there. Files are replaced by a rename,
    // as a vdir's writers do, so while the folder stands the same no file
    // in it has changed.
    FileStamp folder;
    std::vector<SyncUnit> units;
};

// The state as the text kept beside the schedule, one line per unit and
// per member, and back. Nothing when the text is not such a state.
std::string SyncStateText(const SyncState& state);
std::optional<SyncState> ReadSyncState(std::string_view text);

// Reads the text of a state piece by piece, so that a large state is never
// held whole.
class SyncStateReader {
public:
    // Makes room for the units a text of `size` bytes is likely to hold.
    explicit SyncStateReader(std::uint64_t size = 0);

    // The next piece of the text, of any length; false once the text read
    // so far is no state.
    bool Take(std::string_view piece);
    // The state, once the whole text has been taken; nothing when it is no
    // state.
    std::optional<SyncState> Finish();

private:
    bool TakeLine(std::string_view line);

    std::string partial_;  // the start of a line, from an earlier piece
    SyncState state_;
    bool headed_ = false;
    bool broken_ = false;
};

// Whether `text` is that of the state, told without writing it out.
bool IsTextOf(const SyncState& state, std::string_view text);
// The same for a text of `size` bytes that `next(buffer, count)` gives
// piece by piece: it fills `buffer` with the next `count` bytes of the
// text, and is false when it cannot.
bool IsTextOf(const SyncState& state, std::uint64_t size, const std::function<bool(char*, std::size_t)>& next);

}  // namespace dz
