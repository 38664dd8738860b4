#ifndef LEXORA_RECORDS_KIN_COMMANDS_H_
#define LEXORA_RECORDS_KIN_COMMANDS_H_

namespace lexora::commands {
class CommandTable;
}

namespace lexora::records {

// KinFindParent(s), KinFindChildren, KinFindAllParents, KinFindAllChildren,
// KinBegetChild, KinAdopt(Child), KinImprint(Parent), KinAbandonChild,
// KinAbandonParent and ModifyKin.
void RegisterKinCommands(commands::CommandTable& table);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_KIN_COMMANDS_H_
