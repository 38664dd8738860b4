/*
 * Fills SystemName from uname; both strings stay empty when that call fails.
 */
#include "platform/system_name.h"

#include <sys/utsname.h>

namespace lexora::platform {

SystemName CurrentSystemName() {
  struct utsname names;
  if (uname(&names) != 0) return {};
  return SystemName{names.sysname, names.release};
}

}  // namespace lexora::platform
