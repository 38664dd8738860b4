/*
 * Pairs the entry array with a separately kept element count.
 */
#include "shell/string_table.h"

namespace lexora::shell {

const StringEntry kStringEntries[] = {
    {0, ""},
};
const size_t kStringEntryCount = 0;

}  // namespace lexora::shell
