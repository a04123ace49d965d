#pragma once

#include "store/field_desc.h"
#include "store/item_record.h"
#include "store/record_fields.h"

#include <array>
#include <cstddef>

namespace dz {

inline constexpr std::size_t kSchemaEntryCount = 37;

using SchemaTable = std::array<FieldDesc, kSchemaEntryCount + 1>;

// Every field of an item in record order, with the input form's captions and
// control rectangles. A check box stands right before the label that names it.
inline constexpr SchemaTable kItemSchema{{
    {FieldType::Label, 0, FieldSlot::None, u"表題", 2, 4, 30, 8},
    {FieldType::ShortText, kTitleSize, FieldSlot::Title, {}, 32, 4, 218, 9},
    {FieldType::Label, 0, FieldSlot::None, u"開始", 2, 15, 30, 10},
    {FieldType::Time, 7, FieldSlot::StartTime, {}, 32, 15, 60, 9},
    {FieldType::Label, 0, FieldSlot::None, u"終了", 2, 27, 30, 10},
    {FieldType::Time, 7, FieldSlot::EndTime, {}, 32, 27, 60, 9},
    {FieldType::Label, 0, FieldSlot::None, u"場所", 2, 38, 30, 10},
    {FieldType::ShortText, kLocationSize, FieldSlot::Location, {}, 32, 38, 134, 9},
    {FieldType::FlagA, 1, FieldSlot::AlarmEnabled, {}, 8, 84, 50, 9},
    {FieldType::Label, 0, FieldSlot::None, u"有効", 8, 84, 50, 10},
    {FieldType::Label, 0, FieldSlot::None, u"事前", 64, 85, 28, 8},
    {FieldType::SmallNumber, 2, FieldSlot::LeadTime, {}, 94, 84, 30, 8},
    {FieldType::GroupBox, 0, FieldSlot::None, u"ｱﾗｰﾑ", 3, 78, 140, 17},
    {FieldType::Label, 0, FieldSlot::None, u"ﾒﾓ", 5, 60, 20, 12},
    {FieldType::LongText, kMemoSize, FieldSlot::Memo, {}, 25, 60, 229, 18},
    {FieldType::Label, 0, FieldSlot::None, u"期日", 2, 50, 30, 10},
    {FieldType::Date, 10, FieldSlot::ItemDate, {}, 32, 50, 70, 8},
    {FieldType::Label, 0, FieldSlot::None, u"連続", 104, 50, 30, 10},
    {FieldType::SmallNumber, 2, FieldSlot::ConsecutiveDays, {}, 134, 50, 30, 8},
    {FieldType::Label, 0, FieldSlot::None, u"詳細", 166, 50, 30, 8},
    {FieldType::ShortBlob, kRepeatRuleSize, FieldSlot::RepeatRule, {}, 200, 50, 50, 10},
    {FieldType::FlagA, 1, FieldSlot::ShowInMonth, {}, 6, 102, 40, 12},
    {FieldType::Label, 0, FieldSlot::None, u"月", 6, 102, 40, 12},
    {FieldType::FlagA, 2, FieldSlot::ShowInWeek, {}, 56, 102, 40, 12},
    {FieldType::Label, 0, FieldSlot::None, u"週", 56, 102, 40, 12},
    {FieldType::FlagA, 4, FieldSlot::ShowInDay, {}, 106, 102, 40, 12},
    {FieldType::Label, 0, FieldSlot::None, u"日", 106, 102, 34, 12},
    {FieldType::FlagA, 8, FieldSlot::Gray, {}, 100, 75, 0, 0},
    {FieldType::Label, 0, FieldSlot::None, u"背景色", 150, 27, 60, 10},
    {FieldType::FlagA, 16, FieldSlot::ToDo, {}, 156, 102, 40, 12},
    {FieldType::Label, 0, FieldSlot::None, u"To", 156, 102, 44, 12},
    {FieldType::FlagA, 32, FieldSlot::Secret, {}, 206, 102, 40, 12},
    {FieldType::Label, 0, FieldSlot::None, u"秘", 206, 102, 40, 12},
    {FieldType::GroupBox, 0, FieldSlot::None, u"表示", 3, 96, 250, 19},
    {FieldType::SmallNumber, 0, FieldSlot::HasTime, {}, 0, 0, 0, 0},
    {FieldType::Date, 0, FieldSlot::KeyDate, {}, 0, 0, 0, 0},
    {FieldType::Number32, 0, FieldSlot::Serial, {}, 0, 0, 0, 0},
    {FieldType::End, 0, FieldSlot::None, {}, 0, 0, 0, 0},
}};

// The same record layout bound to the ScanRecord: entries whose value scans
// do not keep are read past. Captions and geometry are of no use here.
constexpr SchemaTable ScanSchemaOf(const SchemaTable& schema)
{
    SchemaTable scan{};
    for (std::size_t i = 0; i < schema.size(); ++i) {
        scan[i].type = schema[i].type;
        scan[i].size = schema[i].size;
        if (ScanRecordHolds(schema[i].slot)) scan[i].slot = schema[i].slot;
    }
    return scan;
}

inline constexpr SchemaTable kScanSchema = ScanSchemaOf(kItemSchema);

// The number of the item schema's first entry with this slot;
// kSchemaEntryCount when no entry has it.
constexpr std::size_t EntryOf(FieldSlot slot)
{
    std::size_t entry = 0;
    while (entry < kSchemaEntryCount && kItemSchema[entry].slot != slot) ++entry;
    return entry;
}

// The fields of the record key, most significant first. Records are stored
// in ascending order of it.
inline constexpr std::array<std::size_t, 4> kKeyEntries{EntryOf(FieldSlot::KeyDate), EntryOf(FieldSlot::HasTime),
                                                        EntryOf(FieldSlot::StartTime), EntryOf(FieldSlot::Serial)};

}  // namespace dz
