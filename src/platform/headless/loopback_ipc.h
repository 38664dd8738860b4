#ifndef LEXORA_PLATFORM_HEADLESS_LOOPBACK_IPC_H_
#define LEXORA_PLATFORM_HEADLESS_LOOPBACK_IPC_H_

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ipc.h"

namespace lexora::platform {

class LoopbackIpc;

// The bus between the programs of one process: which endpoint serves
// which service name, and every advise sent on it.
class LoopbackBus {
 public:
  struct Signal {
    std::string topic;
    std::string item;
    std::string value;
  };

  const std::vector<Signal>& signals() const { return signals_; }
  void ClearSignals() { signals_.clear(); }

 private:
  friend class LoopbackIpc;
  std::map<std::string, LoopbackIpc*, std::less<>> servers_;
  std::vector<Signal> signals_;
};

// Conversations within the process: a request goes straight to the
// handler of the endpoint that serves the service, and is answered before
// the call returns.
class LoopbackIpc : public Ipc {
 public:
  explicit LoopbackIpc(LoopbackBus& bus) : bus_(bus) {}
  ~LoopbackIpc() override { StopServing(); }
  LoopbackIpc(const LoopbackIpc&) = delete;
  LoopbackIpc& operator=(const LoopbackIpc&) = delete;

  bool Serve(const std::vector<std::string>& services, IpcHandler* handler,
             std::string* error) override;
  void StopServing() override;
  void Advise(std::string_view topic, std::string_view item,
              std::string_view value) override;
  bool DispatchOne() override { return false; }
  bool Wait(int) override { return true; }
  int Descriptor() override { return -1; }

  IpcAnswer Request(std::string_view service, std::string_view topic,
                    std::string_view item, int timeout_ms) override;
  IpcStatus Execute(std::string_view service, std::string_view topic,
                    std::string_view command, int timeout_ms) override;

  // A silent endpoint takes conversations but never answers: its clients
  // run out of time.
  void set_silent(bool silent) { silent_ = silent; }
  // The time limit of the last conversation this endpoint started.
  int last_timeout_ms() const { return last_timeout_ms_; }

 private:
  // The handler that serves `service`, or none.
  LoopbackIpc* Server(std::string_view service) const;

  LoopbackBus& bus_;
  std::vector<std::string> services_;
  IpcHandler* handler_ = nullptr;
  bool silent_ = false;
  int last_timeout_ms_ = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_HEADLESS_LOOPBACK_IPC_H_
