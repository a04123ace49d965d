/*
 * Reads the last search from the settings and writes an accepted one back. The text is trimmed to
 * kFindTextLength characters in both directions, and each field choice is stored as 1 or 0.
 */
#include "find/find_request.h"

#include "seams/ui.h"
#include "settings/settings.h"

namespace dz {

FindRequest LastFindRequest(const Settings& settings)
{
    return {settings.FindText.substr(0, kFindTextLength),
            {settings.FindTitle != 0, settings.FindLocation != 0, settings.FindNote != 0}};
}

std::optional<FindMode> AcceptFindRequest(const FindRequest& request, bool next, bool controlHeld, Settings& settings,
                                          Ui& ui)
{
    const FindFields& fields = request.fields;
    if (request.text.empty() || !(fields.title || fields.location || fields.memo)) {
        ui.MessageBox(u"データがありません!", u"Find Error", MessageButtons::Ok);
        return std::nullopt;
    }
    settings.FindTitle = fields.title ? 1 : 0;
    settings.FindLocation = fields.location ? 1 : 0;
    settings.FindNote = fields.memo ? 1 : 0;
    settings.FindText = request.text.substr(0, kFindTextLength);
    // 次ﾃﾞｰﾀ always searches for the next; 検索 does too while Ctrl is held, and otherwise starts
    // from the first record.
    return next || controlHeld ? FindMode::Next : FindMode::FromStart;
}

}  // namespace dz
