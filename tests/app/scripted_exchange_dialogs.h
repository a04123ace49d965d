/*
 * Each ask is recorded first and then answered with the front of its script; an empty script
 * answers nullopt, which stands for cancel. Tests fill ranges and importOptions before the call
 * and read rangesAsked and importOptionsAsked afterwards.
 */
#pragma once

#include "dialogs/exchange/exchange_dialogs.h"

#include <deque>
#include <vector>

namespace dz {

// Answers the exchange dialogs from scripts and records the range dialogs
// asked for; a used-up script cancels.
class ScriptedExchangeDialogs final : public ExchangeDialogs {
public:
    std::optional<RangeFilter> AskRange(RangeDialogKind kind, PackedDate cursorDay) override
    {
        // The kind and cursor day are logged even when the script is used up, so a cancelled ask
        // still shows.
        rangesAsked.push_back({kind, cursorDay});
        return Next(ranges);
    }

    std::optional<ImportOptions> AskImportOptions() override
    {
        ++importOptionsAsked;
        return Next(importOptions);
    }

    struct RangeAsked {
        RangeDialogKind kind;
        PackedDate cursorDay;
    };

    std::deque<std::optional<RangeFilter>> ranges;
    std::deque<std::optional<ImportOptions>> importOptions;
    std::vector<RangeAsked> rangesAsked;
    int importOptionsAsked = 0;

private:
    // Copies the front and then pops it, so later entries stay for later asks; a nullopt queued on
    // purpose cancels just like an empty script.
    template <typename T>
    static std::optional<T> Next(std::deque<std::optional<T>>& script)
    {
        if (script.empty()) return std::nullopt;
        std::optional<T> answer = script.front();
        script.pop_front();
        return answer;
    }
};

}  // namespace dz
