#pragma once

#include "input/form_values.h"
#include "input/item_preparation.h"
#include "repeat/item_change.h"

#include <vector>

namespace dz {

class CodePage;

// The question a change to a repeating item asks, and its caption.
inline constexpr std::u16string_view kChangeAllQuestion = u"全て変更しますか?";
inline constexpr std::u16string_view kChangeAllCaption = u"繰り返し変更";

enum class CommitOutcome {
    Invalid,    // a value was refused; the user was told
    Cancelled,  // the user cancelled the change-all question
    Failed,     // the write did not reach the schedule; the store said why
    Stored,     // written, or handed to the background run
};

struct CommitResult {
    CommitOutcome outcome = CommitOutcome::Invalid;
    // The half-hour step of the stored item's start, -1 for an untimed one:
    // where the schedule view puts its selection.
    int startStep = -1;
};

// Reads the form back, checks it, asks about the other days of a
// repeating item and writes it. Only a stored item changes the current
// record; after any other outcome it is as it was, so that the user can
// correct the form and try again.
CommitResult CommitItem(const ItemChangeContext& context, const std::vector<FormControl>& layout, const FormState& form,
                        const CodePage& codePage, const ItemEditing& editing, ItemRecord& item);

}  // namespace dz
