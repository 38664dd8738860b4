#include "transfer/expansion.h"

namespace lexora::transfer {

bool ExpandFileContents(std::string* /*bytes*/) { return true; }

}  // namespace lexora::transfer
