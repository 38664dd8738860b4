#ifndef LEXORA_SEARCH_KIN_COMMANDS_H_
#define LEXORA_SEARCH_KIN_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::search {

// KinFindParent(s), KinFindChildren, KinFindAllParents, KinFindAllChildren,
// KinBegetChild, KinAdopt(Child), KinImprint(Parent), KinAbandonChild,
// KinAbandonParent and ModifyKin.
void RegisterKinCommands(commands::CommandTable& table);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_KIN_COMMANDS_H_
