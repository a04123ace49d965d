#include "dialogs/exchange/import_dialog.h"

#include "dialogs/exchange/dialog_choices.h"

namespace dz {
namespace {

constexpr int kOk = 1;
constexpr int kCancel = 2;

// The choices in the order of their values.
constexpr std::initializer_list<int> kSecretRadios{1105, 1106, 1107, 1111};
// The ids are not in numeric order: 1110 is second, so its button gives the value 1 and 1109 gives
// 2.
constexpr std::initializer_list<int> kToDoRadios{1108, 1110, 1109, 1112};

using K = DialogControlKind;

const DialogControl kImportControls[] = {
    {-1, K::GroupBox, u"ひみつ", 4, 4, 60, 62},          {1105, K::RadioButton, u"&Original", 10, 14, 50, 10},
    {1106, K::RadioButton, u"通常", 10, 26, 50, 10},     {1107, K::RadioButton, u"ひみつ", 10, 38, 50, 10},
    {1111, K::RadioButton, u"入れ替え", 10, 50, 50, 10}, {-1, K::GroupBox, u"ToDo", 68, 4, 60, 62},
    {1108, K::RadioButton, u"そのまま", 74, 14, 50, 10}, {1110, K::RadioButton, u"予定", 74, 26, 50, 10},
    {1109, K::RadioButton, u"Todo", 74, 38, 50, 10},     {1112, K::RadioButton, u"入れ替え", 74, 50, 50, 10},
    {kOk, K::DefaultButton, u"OK", 30, 72, 32, 14},      {kCancel, K::PushButton, u"ｷｬﾝｾﾙ", 66, 72, 32, 14},
};

}  // namespace

ImportDialog::ImportDialog(QWidget* owner) : TableDialog(owner, u"ｲﾝﾎﾟｰﾄ", {132, 92}, kImportControls)
{
    GroupRadios(*this, kSecretRadios);
    GroupRadios(*this, kToDoRadios);
}

ImportOptions ImportDialog::Options() const
{
    return {static_cast<FlagChoice>(CheckedIndex(*this, kSecretRadios)),
            static_cast<FlagChoice>(CheckedIndex(*this, kToDoRadios))};
}

// Radio clicks also arrive here and are ignored, because the groups keep the choice themselves.
void ImportDialog::OnCommand(int id)
{
    if (id == kOk) accept();
    if (id == kCancel) reject();
}

}  // namespace dz
