#pragma once

#include <string_view>

namespace dz {

class Ui;

// The texts a store failure appends to its subject (a path or a fixed word).
enum class StoreMessage {
    CantCreate,       // " Can't Create"
    NotFound,         // " Not Found"
    NotScheduleFile,  // " is not Duzarodivaz File"
    InvalidData,      // " contains Invalid Data"
    CantRename,       // " Can't Rename"
    CantAllocate,     // " Can't Allocate"
    CantRead,         // " Can't Read"
    CantWrite,        // " Can't Write"
    InUse,            // " is being changed by another program"
};

enum class StoreCaption {
    FileCreate,   // "File Create"
    FileOpen,     // "File Open"
    TempFile,     // "Temp File"
    AllocMemory,  // "Alloc Memory"
    FileRead,     // "File Read"
};

// Tells the user that a store operation failed: an OK-only box whose text is
// the subject immediately followed by the message.
void StoreError(Ui& ui, std::u16string_view subject, StoreMessage message, StoreCaption caption);

// The failure to get memory for a record, a record area or an index.
void ReportNoMemory(Ui& ui);

}  // namespace dz
