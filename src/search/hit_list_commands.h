#ifndef LEXORA_SEARCH_HIT_LIST_COMMANDS_H_
#define LEXORA_SEARCH_HIT_LIST_COMMANDS_H_

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "commands/command_table.h"

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The commands on the hit list, its stack, marks and files. Each acts on the
// active database and does nothing without one.

void HitListPushCommand(shell::AppState& app);
void HitListPopCommand(shell::AppState& app);
void HitListMergeCommand(shell::AppState& app);
void HitListSaveCommand(shell::AppState& app);
void HitListLoadCommand(shell::AppState& app);
void HitListOptionsCommand(shell::AppState& app);

void NextCommand(shell::AppState& app);
void PrevCommand(shell::AppState& app);
void ViewGotoCommand(shell::AppState& app);
void ViewGotoRecnoCommand(shell::AppState& app);

void RecordDropCommand(shell::AppState& app);
void RecordMarkCommand(shell::AppState& app);
void RecordDropMarkedCommand(shell::AppState& app);
void RecordDropUnmarkedCommand(shell::AppState& app);
void FindAllRecordsCommand(shell::AppState& app);

// The searches: the arguments run together, or the Search dialog. With
// Shift held, and always in their All forms, they search every open
// database.
void FindCommand(shell::AppState& app);
void WidenCommand(shell::AppState& app);
void NarrowCommand(shell::AppState& app);
void ExcludeCommand(shell::AppState& app);
void FindAllCommand(shell::AppState& app);
void WidenAllCommand(shell::AppState& app);
void NarrowAllCommand(shell::AppState& app);
void ExcludeAllCommand(shell::AppState& app);

// HitListCommand(text): after message 455, runs the text on each record
// from the current one to the end of the list, saving each, and ends on
// the first record. Escape stops it; so does a text that fails, a record
// that cannot be saved, or a text that takes the database or its list
// away.
void HitListCommandCommand(shell::AppState& app);

// Stacks the list and finds the argument or the selected text, leaving out
// the record it started from.
void CrossRefCommand(shell::AppState& app);

// Harvest(fields, joiner) shows the text gathered from the field buttons
// (GatherHarvestText); the others search with it as Find, Widen, Narrow,
// Exclude and CrossRef do.
void HarvestCommand(shell::AppState& app);
void HarvestFindCommand(shell::AppState& app);
void HarvestWidenCommand(shell::AppState& app);
void HarvestNarrowCommand(shell::AppState& app);
void HarvestExcludeCommand(shell::AppState& app);
void HarvestCrossRefCommand(shell::AppState& app);

void FindRecnoCommand(shell::AppState& app);
void WidenRecnoCommand(shell::AppState& app);
void NarrowRecnoCommand(shell::AppState& app);
void ExcludeRecnoCommand(shell::AppState& app);

// The record numbers in `text`, read one after another between separators
// up to the first token that is not a number; negative numbers and numbers
// without a record in `db` are left out.
std::vector<uint32_t> ReadRecordNumbers(shell::AppState& app,
                                        engine::DatabaseState& db,
                                        std::string_view text);

std::span<const commands::CommandRow> HitListCommandRows();
void RegisterHitListCommands(commands::CommandTable& table);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_COMMANDS_H_
