/*
 * Turns SIGINT, and SIGTERM where asked for, into one shared flag, which the program's own code
 * polls and clears through TakeInterrupt.
 */
#include "cli/interrupt.h"

#include <csignal>

namespace lexora::cli {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnInterrupt(int signal_number) {
  if (interrupted != 0) {
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
    return;
  }
  interrupted = 1;
}

}  // namespace

void InstallInterruptHandler() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  // System calls that can be restarted go on after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
}

void TakeTerminateAsInterrupt() {
  struct sigaction action = {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
}

void IgnoreInterrupts() { std::signal(SIGINT, SIG_IGN); }

bool TakeInterrupt() {
  if (interrupted == 0) return false;
  interrupted = 0;
  return true;
}

}  // namespace lexora::cli
