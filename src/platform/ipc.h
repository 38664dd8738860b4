#ifndef LEXORA_PLATFORM_IPC_H_
#define LEXORA_PLATFORM_IPC_H_

#include <string>
#include <string_view>
#include <vector>

namespace lexora::platform {

// How a conversation with another program ended.
enum class IpcStatus {
  kOk,
  kNoServer,      // nobody serves the service, or it refused the topic
  kBusy,          // the server is running commands; try again later
  kTimeOut,       // no answer within the time limit
  kNotProcessed,  // the server has no such item to take the data
  kFailed,        // anything else
};

struct IpcAnswer {
  IpcStatus status = IpcStatus::kOk;
  std::string data;  // with kOk
};

// What this program answers when other programs converse with it. The
// text is the system's own (Windows 1252); the transport converts it.
class IpcHandler {
 public:
  virtual ~IpcHandler() = default;
  virtual IpcAnswer Request(std::string_view topic, std::string_view item) = 0;
  virtual IpcStatus Poke(std::string_view topic, std::string_view item,
                         std::string_view data) = 0;
  virtual IpcStatus Execute(std::string_view topic,
                            std::string_view command) = 0;
  // The latest value of an advise item, which is also sent to every
  // listener whenever it changes.
  virtual IpcAnswer AdviseValue(std::string_view topic,
                                std::string_view item) = 0;
};

// Requests, pokes, executes and advise links between programs, each
// program known by its service names.
class Ipc {
 public:
  virtual ~Ipc() = default;

  // Answers conversations addressed to any of `services` through `handler`
  // until StopServing. False, with `error` saying why, when a name could
  // not be had: none of them is served then.
  virtual bool Serve(const std::vector<std::string>& services,
                     IpcHandler* handler, std::string* error) = 0;
  virtual void StopServing() = 0;
  // Tells every listener that `item` of `topic` now holds `value`.
  virtual void Advise(std::string_view topic, std::string_view item,
                      std::string_view value) = 0;

  // Handles one conversation that has arrived, without waiting; false when
  // nothing was waiting.
  virtual bool DispatchOne() = 0;
  // Waits up to `milliseconds` for a conversation to arrive; false when
  // the link to the other programs is gone for good.
  virtual bool Wait(int milliseconds) = 0;
  // The descriptor that becomes readable when something arrives, for an
  // event loop to watch; -1 when there is none.
  virtual int Descriptor() = 0;

  // The client's side. Each waits at most `timeout_ms` for the answer and
  // handles conversations addressed to this program meanwhile, so that a
  // program may converse with itself.
  virtual IpcAnswer Request(std::string_view service, std::string_view topic,
                            std::string_view item, int timeout_ms) = 0;
  virtual IpcStatus Execute(std::string_view service, std::string_view topic,
                            std::string_view command, int timeout_ms) = 0;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_IPC_H_
