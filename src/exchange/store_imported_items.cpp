/*
 * Inserts imported items as new records in one batch change. Each item's encoded record is copied
 * into the store's record buffer with a fresh serial written over it, and its series records are
 * then inserted through the working copy. Serials start at the store's generation and advance with
 * NextGeneration. The second overload builds the ImportedItems from whole records and turns a
 * failed allocation into a memory report.
 */
#include "exchange/store_imported_items.h"

#include "repeat/item_change_steps.h"
#include "store/item_schema.h"
#include "store/little_endian.h"
#include "store/record_codec.h"
#include "store/schedule_layout.h"
#include "store/schedule_store.h"
#include "store/store_error.h"
#include "store/working_copy.h"

#include <new>

namespace dz {

namespace {

// Puts the item's record, numbered `serial`, into the store's record
// buffer, which the working copy inserts.
bool BufferRecord(ScheduleStore& store, std::span<const std::uint8_t> record, std::uint32_t serial)
{
    const std::optional<std::size_t> serialAt = FieldInRecord(record, EntryOf(FieldSlot::Serial));
    // A record with no serial field cannot be numbered, so the item fails and so does the change.
    if (!serialAt) return false;
    std::vector<std::uint8_t>& buffer = store.RecordBuffer();
    buffer.assign(record.begin(), record.end());
    // The serial is written little-endian, sizeof serial bytes, over the copy at its field's
    // offset; the source record is left untouched.
    PutLittleEndian(std::span(buffer).subspan(*serialAt, sizeof serial), serial);
    return true;
}

}  // namespace

bool StoreImportedItems(const ItemChangeContext& context, const ImportedItems& items)
{
    // With nothing to store the result is true, unless a save is already running.
    if (items.empty()) return !context.runner.SaveInProgress;
    if (!BeginItemChange(context)) return false;
    // The first serial is read before the change begins; every later item takes the next
    // generation after the previous one.
    const std::uint32_t firstSerial = context.store.Generation();
    return PrepareAndRunChange(context, SaveStyle::Batch, 0,
                               [&context, &items, firstSerial](const std::atomic<bool>& abortRequested) {
                                   context.working.ReserveSerials(static_cast<std::uint32_t>(items.size() - 1));
                                   std::uint32_t serial = firstSerial;
                                   for (std::size_t i = 0; i < items.size(); ++i) {
                                       const ImportedItems::Item item = items[i];
                                       // Any failing item returns false from the step, ending the
                                       // whole change.
                                       if (!BufferRecord(context.store, item.record, serial)) return false;
                                       SeriesRecords series = item.series;
                                       series.serial = serial;
                                       serial = NextGeneration(serial);
                                       if (!InsertSeriesRecords(context.working, context.scan,
                                                                context.store.RecordBuffer(), series, abortRequested))
                                           return false;
                                   }
                                   return true;
                               });
}

bool StoreImportedItems(const ItemChangeContext& context, const std::vector<ItemRecord>& items,
                        const std::vector<std::vector<PackedDate>>& leftOut)
{
    try {
        // ImportedItemsOf and the storing both allocate, so running out of memory anywhere in
        // between is reported once here.
        return StoreImportedItems(context, ImportedItemsOf(items, leftOut));
    } catch (const std::bad_alloc&) {
        ReportNoMemory(context.ui);
        return false;
    }
}

}  // namespace dz
