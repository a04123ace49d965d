#include "input/field_edit_command.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace dz {
namespace {

// QLineEdit and QPlainTextEdit name the four the same way without sharing a
// base that has them.
template <typename Field>
void Apply(Field& field, ViewCommand command)
{
    switch (command) {
    case ViewCommand::Cut: field.cut(); return;
    case ViewCommand::Copy: field.copy(); return;
    case ViewCommand::Paste: field.paste(); return;
    case ViewCommand::Undo: field.undo(); return;
    case ViewCommand::Delete: return;
    }
}

}  // namespace

void ApplyEditCommand(QWidget* field, ViewCommand command)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        Apply(*line, command);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(field))
        Apply(*text, command);
}

}  // namespace dz
