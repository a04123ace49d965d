#pragma once

#include "tool/tool_command.h"

namespace dz {

// new FILE [--force]
int NewCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// check FILE
int CheckCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// list FILE [--from Y/M/D] [--to Y/M/D]
int ListCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// find FILE TEXT [--from Y/M/D]
int FindCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// agenda FILE [--date Y/M/D] [--days N] [--secret]
int AgendaCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// next-alarm FILE [--now "Y/M/D H:MM"]
int NextAlarmCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// add FILE [--date Y/M/D], the item text on standard input
int AddCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// undo FILE
int UndoCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// copy FILE DEST
int CopyCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// export-csv FILE OUT.csv [--from Y/M/D] [--to Y/M/D]
int ExportCsvCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// import-csv FILE IN.csv [--secret CHOICE] [--todo CHOICE]
int ImportCsvCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// export-ics and import-ics: handed to the calendar companion.
int ExportIcsForwardCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
int ImportIcsForwardCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// sync FILE DIR: run here when no calendar file must be read or written,
// else handed to the calendar companion too.
int SyncHereOrForwardCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);
// render VIEW ...: handed to the drawing companion.
int RenderForwardCommand(const ToolArguments& arguments, std::ostream& out, std::ostream& err);

}  // namespace dz
