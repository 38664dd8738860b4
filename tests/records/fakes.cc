// The same doubles and stand-ins as the shell tests use.
#include "shell/fakes.cc"  // NOLINT(build/include)
