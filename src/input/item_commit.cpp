/*
 * Checks the form against a copy of the current item, asks whether a change to a repeating item
 * covers all its days, and writes it through StoreItemWithOccurrences. The caller's item is
 * overwritten only after a successful store.
 */
#include "input/item_commit.h"

#include "day_list/day_list.h"
#include "repeat/item_occurrences.h"
#include "seams/ui.h"
#include "settings/settings.h"

namespace dz {

CommitResult CommitItem(const ItemChangeContext& context, const std::vector<FormControl>& layout, const FormState& form,
                        const CodePage& codePage, const ItemEditing& editing, ItemRecord& item)
{
    const Settings& settings = context.settings;
    ItemRecord edited = item;
    // On an error the user hears a beep and sees its text; nothing is written and item is
    // untouched.
    const InputError error = ReadFormState(layout, form, codePage, TimeStyleOf(settings.TimeFormat), edited);
    if (error != InputError::None) {
        context.ui.Beep(BeepKind::Plain);
        context.ui.MessageBox(InputErrorText(error), kInputErrorCaption, MessageButtons::Ok);
        return {CommitOutcome::Invalid};
    }
    edited.RepeatRule = PackRepeatRule(editing.working);
    TidyCommittedItem(edited);

    BeforeCopy before = editing.before;
    Occurrences occurrences = Occurrences::All;
    // Asked only when MultiConfirm is on and the item spans days or has a rule. Answering No
    // narrows the edit to the opened day: a one-day record without a rule on occurrenceDate, with
    // the before copy pointed at that day and only this record written.
    if (settings.MultiConfirm != 0 && editing.repeats) {
        const MessageAnswer answer =
            context.ui.MessageBox(kChangeAllQuestion, kChangeAllCaption, MessageButtons::YesNoCancel);
        if (answer == MessageAnswer::Cancel) return {CommitOutcome::Cancelled};
        if (answer == MessageAnswer::No) {
            edited.ConsecutiveDays = 1;
            edited.ItemDate = editing.occurrenceDate;
            edited.KeyDate = editing.occurrenceDate;
            edited.RepeatRule = ShortBlob{};
            before.ItemDate = editing.occurrenceDate;
            occurrences = Occurrences::ThisRecord;
        }
    }

    CommitResult result;
    // Untimed items give -1; a timed one's step follows the display-step setting.
    result.startStep = edited.HasTime != 0 ? StepIndex(edited.StartTime, settings.DisplayStep != 0) : -1;
    // The record is encoded before the write starts, so the edited copy
    // becomes the current item only once the write is under way.
    if (!StoreItemWithOccurrences(context, edited, before, occurrences, SaveStyle::Interactive)) {
        result.outcome = CommitOutcome::Failed;
        return result;
    }
    item = edited;
    result.outcome = CommitOutcome::Stored;
    return result;
}

}  // namespace dz
