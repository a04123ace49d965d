/*
 * Maps a FieldSlot to the record member it names, for an ItemRecord and for a ScanRecord, so that
 * schema-driven code can read and write fields without knowing the type of record. The overload is
 * chosen by the record's type with const removed, and a const record hands const members to the
 * visitor. ScanRecordHolds probes the ScanRecord overload to learn which slots scans keep. It is
 * constexpr, so the scan schema can be built from it at compile time.
 */
#pragma once

#include "store/field_desc.h"
#include "store/item_record.h"

#include <concepts>
#include <type_traits>

namespace dz {

// Resolves a schema entry's slot against a record: calls visit with the
// member the slot names (const when the record is). A slot the record has no
// member for, and FieldSlot::None, visit nothing.

template <class Record, class Visitor>
requires std::same_as<std::remove_const_t<Record>, ItemRecord>
constexpr void VisitField(Record& record, FieldSlot slot, Visitor&& visit)
{
    switch (slot) {
    // The visitor gets the member itself: char arrays, the LongText and ShortBlob structs, or
    // integers of several widths. It must therefore accept each of these types.
    case FieldSlot::None: break;
    case FieldSlot::Title: visit(record.Title); break;
    case FieldSlot::StartTime: visit(record.StartTime); break;
    case FieldSlot::EndTime: visit(record.EndTime); break;
    case FieldSlot::Location: visit(record.Location); break;
    case FieldSlot::AlarmEnabled: visit(record.AlarmEnabled); break;
    case FieldSlot::LeadTime: visit(record.LeadTime); break;
    case FieldSlot::Memo: visit(record.Memo); break;
    case FieldSlot::ItemDate: visit(record.ItemDate); break;
    case FieldSlot::ConsecutiveDays: visit(record.ConsecutiveDays); break;
    case FieldSlot::RepeatRule: visit(record.RepeatRule); break;
    case FieldSlot::ShowInMonth: visit(record.ShowInMonth); break;
    case FieldSlot::ShowInWeek: visit(record.ShowInWeek); break;
    case FieldSlot::ShowInDay: visit(record.ShowInDay); break;
    case FieldSlot::Gray: visit(record.Gray); break;
    case FieldSlot::ToDo: visit(record.ToDo); break;
    case FieldSlot::Secret: visit(record.Secret); break;
    case FieldSlot::HasTime: visit(record.HasTime); break;
    case FieldSlot::KeyDate: visit(record.KeyDate); break;
    case FieldSlot::Serial: visit(record.Serial); break;
    }
}

template <class Record, class Visitor>
requires std::same_as<std::remove_const_t<Record>, ScanRecord>
constexpr void VisitField(Record& record, FieldSlot slot, Visitor&& visit)
{
    switch (slot) {
    case FieldSlot::Title: visit(record.Title); break;
    case FieldSlot::StartTime: visit(record.StartTime); break;
    case FieldSlot::Location: visit(record.Location); break;
    case FieldSlot::AlarmEnabled: visit(record.AlarmEnabled); break;
    case FieldSlot::LeadTime: visit(record.LeadTime); break;
    case FieldSlot::ToDo: visit(record.ToDo); break;
    case FieldSlot::Secret: visit(record.Secret); break;
    case FieldSlot::HasTime: visit(record.HasTime); break;
    case FieldSlot::KeyDate: visit(record.KeyDate); break;
    case FieldSlot::Serial: visit(record.Serial); break;
    // Slots that ScanRecord has no member for, such as Memo or EndTime, fall here and visit
    // nothing. This is what makes ScanRecordHolds false for them.
    default: break;
    }
}

// Whether scans keep the value of this slot.
constexpr bool ScanRecordHolds(FieldSlot slot)
{
    const ScanRecord probe;
    bool held = false;
    VisitField(probe, slot, [&held](const auto&) { held = true; });
    return held;
}

}  // namespace dz
