/*
 * Turns an ItemRecord into a record body, and reads a body back into an ItemRecord or a
 * ScanRecord, following a schema table. Each entry's type gives its stored form through LayoutOf:
 * nothing, a flag bit, a fixed-width number or a counted run of bytes. Values are reached through
 * VisitField, and the StoredBytes and AssignBytes overloads are picked by the member's type, so
 * one loop serves both kinds of record. Decoding an ItemRecord also fills ItemColor and ItemIcon
 * from the memo's tags.
 */
#include "store/record_codec.h"

#include "calendar/text_convert.h"
#include "store/encoded_field_reader.h"
#include "store/field_layout.h"
#include "store/item_schema.h"
#include "store/little_endian.h"
#include "store/memo_tags.h"
#include "store/record_fields.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace dz {

namespace {

std::span<const std::uint8_t> AsBytes(const char* text, std::size_t length)
{
    return {reinterpret_cast<const std::uint8_t*>(text), length};
}

// What a text or blob value puts into the record: a text up to its
// terminating zero, a counted value as many bytes as its length says.
template <std::size_t N>
std::span<const std::uint8_t> StoredBytes(const char (&text)[N])
{
    // A text with no zero in its first N - 1 bytes counts as N - 1 bytes long, so the slot kept
    // for the terminator is never stored.
    return AsBytes(text, static_cast<std::size_t>(std::find(text, text + N - 1, '\0') - text));
}

std::span<const std::uint8_t> StoredBytes(const LongText& text)
{
    // The length is capped at the buffer less its terminator slot, so a length of 5000 yields
    // kMemoSize, which is 4096 bytes.
    return AsBytes(text.bytes, std::min<std::size_t>(text.length, std::size(text.bytes) - 1));
}

std::span<const std::uint8_t> StoredBytes(const ShortBlob& blob)
{
    return {blob.bytes, std::min<std::size_t>(blob.length, std::size(blob.bytes))};
}

// Takes what fits of the stored bytes; texts get their terminating zero.
template <std::size_t N>
void AssignBytes(char (&text)[N], std::span<const std::uint8_t> bytes)
{
    // One byte is held back for the zero: a 70-byte title put into the 65-byte array keeps 64
    // bytes.
    const std::size_t kept = std::min(bytes.size(), N - 1);
    std::copy_n(bytes.begin(), kept, text);
    text[kept] = '\0';
}

void AssignBytes(LongText& text, std::span<const std::uint8_t> bytes)
{
    const std::size_t kept = std::min(bytes.size(), std::size(text.bytes) - 1);
    std::copy_n(bytes.begin(), kept, text.bytes);
    text.bytes[kept] = '\0';
    text.length = static_cast<std::uint16_t>(kept);
}

void AssignBytes(ShortBlob& blob, std::span<const std::uint8_t> bytes)
{
    const std::size_t kept = std::min(bytes.size(), std::size(blob.bytes));
    std::copy_n(bytes.begin(), kept, blob.bytes);
    blob.length = static_cast<std::uint8_t>(kept);
}

template <class Record>
std::uint64_t NumberIn(Record& record, FieldSlot slot)
{
    std::uint64_t number = 0;
    VisitField(record, slot, [&number](const auto& value) {
        // Text and blob members are skipped, so the number for a slot that names one, or for no
        // slot, stays 0.
        if constexpr (std::is_integral_v<std::remove_cvref_t<decltype(value)>>) {
            number = static_cast<std::uint64_t>(value);
        }
    });
    return number;
}

template <class Record>
std::span<const std::uint8_t> BytesIn(Record& record, FieldSlot slot)
{
    std::span<const std::uint8_t> bytes;
    VisitField(record, slot, [&bytes](const auto& value) {
        // Only a member that one of the StoredBytes overloads accepts gives bytes. Numbers and
        // unbound slots give an empty span.
        if constexpr (requires { StoredBytes(value); }) bytes = StoredBytes(value);
    });
    return bytes;
}

template <class Record>
void SetNumber(Record& record, FieldSlot slot, std::uint64_t number)
{
    VisitField(record, slot, [number](auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_integral_v<Value>) value = static_cast<Value>(number);
    });
}

template <class Record>
void SetBytes(Record& record, FieldSlot slot, std::span<const std::uint8_t> bytes)
{
    VisitField(record, slot, [bytes](auto& value) {
        if constexpr (requires { AssignBytes(value, bytes); }) AssignBytes(value, bytes);
    });
}

template <class Record>
bool DecodeFields(Schema schema, std::span<const std::uint8_t> body, Record& record)
{
    EncodedFieldReader reader(body);
    // Every entry is read from the body, even one whose slot is None, so the reader moves past
    // fields this record does not keep. A short body ends the loop with false, and the fields set
    // before that stay set.
    for (const FieldDesc& entry : schema) {
        if (entry.type == FieldType::End) break;
        const std::optional<StoredField> stored = reader.Read(entry);
        if (!stored) return false;
        switch (LayoutOf(entry.type).form) {
        case StoredForm::Nothing: break;
        case StoredForm::FlagBit:
        case StoredForm::Number: SetNumber(record, entry.slot, stored->number); break;
        case StoredForm::Counted:
            SetBytes(record, entry.slot, stored->bytes.first(std::min<std::size_t>(stored->bytes.size(), entry.size)));
            break;
        }
    }
    return true;
}

bool Binds(Schema schema, FieldSlot slot)
{
    return std::ranges::any_of(schema, [slot](const FieldDesc& entry) { return entry.slot == slot; });
}

}  // namespace

std::vector<std::uint8_t> EncodeRecord(const ItemRecord& record)
{
    std::vector<std::uint8_t> body;
    SharedFlagRun flagRun;
    std::size_t flagByte = 0;
    for (const FieldDesc& entry : kItemSchema) {
        const bool opensByte = flagRun.OpensByte(entry.type);
        const FieldLayout layout = LayoutOf(entry.type);
        switch (layout.form) {
        case StoredForm::Nothing: break;
        case StoredForm::FlagBit:
            if (opensByte) {
                // flagByte remembers where the current shared byte was pushed, so the later flags
                // that share it OR their bits into that byte.
                flagByte = body.size();
                body.push_back(0);
            }
            // The entry's size is the bit mask it ORs in, such as 2 for ShowInWeek and 32 for
            // Secret. Any nonzero value sets the bit.
            if (NumberIn(record, entry.slot) != 0) body[flagByte] |= static_cast<std::uint8_t>(entry.size);
            break;
        case StoredForm::Number: AppendLittleEndian(body, NumberIn(record, entry.slot), layout.width); break;
        case StoredForm::Counted: {
            const std::span<const std::uint8_t> bytes = BytesIn(record, entry.slot);
            // The length is capped at the schema size before it is written, so the stored length
            // and the bytes that follow it agree.
            const std::size_t length = std::min<std::size_t>(bytes.size(), entry.size);
            AppendLittleEndian(body, length, layout.width);
            body.insert(body.end(), bytes.begin(), bytes.begin() + length);
            break;
        }
        }
    }
    return body;
}

bool DecodeRecord(Schema schema, std::span<const std::uint8_t> body, ItemRecord& record, const CodePage& codePage)
{
    if (!DecodeFields(schema, body, record)) return false;
    // The tags are read from the text as the form shows it, which ends at a
    // zero byte even where the stored length goes further.
    if (Binds(schema, FieldSlot::Memo)) {
        const std::string_view memo(record.Memo.bytes, record.Memo.length);
        // Every tag opens with '<', a byte that in the device code page is
        // never part of a double-byte character: a memo without one has no
        // tags, and the conversion of all the others is saved.
        const MemoTags tags =
            memo.find('<') == std::string_view::npos ? MemoTags{} : ReadMemoTags(ToWide(codePage, memo));
        // A memo without tags gives colour 0 and icon -1, the MemoTags defaults, so values from
        // the record read before never linger.
        record.ItemColor = tags.color;
        record.ItemIcon = tags.icon;
    }
    return true;
}

bool DecodeRecord(Schema schema, std::span<const std::uint8_t> body, ScanRecord& record)
{
    // A ScanRecord keeps no memo, so no tags are read.
    return DecodeFields(schema, body, record);
}

std::optional<std::size_t> FieldInRecord(std::span<const std::uint8_t> body, std::size_t entry)
{
    if (entry >= kSchemaEntryCount) return std::nullopt;
    EncodedFieldReader reader(body);
    std::optional<StoredField> stored;
    // Every entry up to and including the one asked for is read, because a field's place depends
    // on the lengths of all the counted fields before it.
    for (std::size_t i = 0; i <= entry; ++i) {
        stored = reader.Read(kItemSchema[i]);
        if (!stored) return std::nullopt;
    }
    return stored->offset;
}

}  // namespace dz
