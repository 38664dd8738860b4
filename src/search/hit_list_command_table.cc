#include "search/hit_list_commands.h"

namespace lexora::search {
namespace {

using commands::kCommandHidden;
using commands::kNoMenu;

constexpr commands::CommandRow kHitListCommandRows[] = {
    {"Backtrack", 1341, 0, HitListPopCommand},
    {"CrossRef", 1305, 0, CrossRefCommand},
    {"CrossReference", 1305, 0, CrossRefCommand},
    {"Drop", 1504, 0, RecordDropCommand},
    {"Exclude", 1204, 0, ExcludeCommand},
    {"ExcludeAll", kNoMenu, 0, ExcludeAllCommand},
    {"ExcludeRecno", kNoMenu, kCommandHidden, ExcludeRecnoCommand},
    {"Find", 1201, 0, FindCommand},
    {"FindAll", kNoMenu, 0, FindAllCommand},
    {"FindAllRecords", 1208, 0, FindAllRecordsCommand},
    {"FindRecno", kNoMenu, kCommandHidden, FindRecnoCommand},
    {"Harvest", kNoMenu, 0, HarvestCommand},
    {"HarvestCrossRef", kNoMenu, 0, HarvestCrossRefCommand},
    {"HarvestExclude", kNoMenu, 0, HarvestExcludeCommand},
    {"HarvestFind", kNoMenu, 0, HarvestFindCommand},
    {"HarvestNarrow", kNoMenu, 0, HarvestNarrowCommand},
    {"HarvestWiden", kNoMenu, 0, HarvestWidenCommand},
    {"HitListCommand", 1990, 0, HitListCommandCommand},
    {"HitListLoad", 1343, 0, HitListLoadCommand},
    {"HitListMerge", 1344, 0, HitListMergeCommand},
    {"HitListOptions", 1346, 0, HitListOptionsCommand},
    {"HitListPop", 1341, 0, HitListPopCommand},
    {"HitListPush", 1340, 0, HitListPushCommand},
    {"HitListSave", 1342, 0, HitListSaveCommand},
    {"Narrow", 1203, 0, NarrowCommand},
    {"NarrowAll", kNoMenu, 0, NarrowAllCommand},
    {"NarrowRecno", kNoMenu, kCommandHidden, NarrowRecnoCommand},
    {"Next", 1301, 0, NextCommand},
    {"Prev", 1302, 0, PrevCommand},
    {"Previous", 1302, 0, PrevCommand},
    {"RecordDrop", 1504, 0, RecordDropCommand},
    {"RecordDropMarked", 1506, 0, RecordDropMarkedCommand},
    {"RecordDropUnmarked", 1507, 0, RecordDropUnmarkedCommand},
    {"RecordMark", 1505, 0, RecordMarkCommand},
    {"SearchExclude", 1204, 0, ExcludeCommand},
    {"SearchExcludeAll", kNoMenu, 0, ExcludeAllCommand},
    {"SearchFind", 1201, 0, FindCommand},
    {"SearchFindAll", kNoMenu, 0, FindAllCommand},
    {"SearchFindAllRecords", 1208, 0, FindAllRecordsCommand},
    {"SearchNarrow", 1203, 0, NarrowCommand},
    {"SearchNarrowAll", kNoMenu, 0, NarrowAllCommand},
    {"SearchWiden", 1202, 0, WidenCommand},
    {"SearchWidenAll", kNoMenu, 0, WidenAllCommand},
    {"Stack", 1340, 0, HitListPushCommand},
    {"ViewBacktrack", 1341, 0, HitListPopCommand},
    {"ViewCrossRef", 1305, 0, CrossRefCommand},
    {"ViewCrossReference", 1305, 0, CrossRefCommand},
    {"ViewGoto", 1320, 0, ViewGotoCommand},
    {"ViewGotoRecno", kNoMenu, 0, ViewGotoRecnoCommand},
    {"ViewLoad", 1343, kCommandHidden, HitListLoadCommand},
    {"ViewMerge", 1344, kCommandHidden, HitListMergeCommand},
    {"ViewNext", 1301, 0, NextCommand},
    {"ViewPrev", 1302, 0, PrevCommand},
    {"ViewPrevious", 1302, 0, PrevCommand},
    {"ViewSave", 1342, kCommandHidden, HitListSaveCommand},
    {"ViewStack", 1340, kCommandHidden, HitListPushCommand},
    {"Widen", 1202, 0, WidenCommand},
    {"WidenAll", kNoMenu, 0, WidenAllCommand},
    {"WidenRecno", kNoMenu, kCommandHidden, WidenRecnoCommand},
};

}  // namespace

// The span points into the constant array, which lives as long as the program, so a caller may
// keep it without copying the rows.
std::span<const commands::CommandRow> HitListCommandRows() {
  return kHitListCommandRows;
}

// Goes through HitListCommandRows, so a caller that reads the rows and the table that receives
// them see the same set.
void RegisterHitListCommands(commands::CommandTable& table) {
  table.Add(HitListCommandRows());
}

}  // namespace lexora::search
