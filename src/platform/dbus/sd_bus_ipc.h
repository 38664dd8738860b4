#ifndef LEXORA_PLATFORM_DBUS_SD_BUS_IPC_H_
#define LEXORA_PLATFORM_DBUS_SD_BUS_IPC_H_

#include <string>
#include <string_view>
#include <vector>

#include "platform/ipc.h"

struct sd_bus;
struct sd_bus_message;
struct sd_bus_slot;

namespace lexora::platform {

// Where other programs find a Lexora on the session bus: service name S
// is the bus name "org.lexora.S", serving one object with one interface.
inline constexpr std::string_view kBusNamePrefix = "org.lexora.";
inline constexpr char kObjectPath[] = "/org/lexora";
inline constexpr char kInterface[] = "org.lexora.Automation";

// Conversations on the D-Bus session bus, through sd-bus. The connection is
// opened when first needed, so a program that only asks others connects
// only then. Text crosses the bus as UTF-8. Only programs of the same user
// are answered.
class SdBusIpc : public Ipc {
 public:
  SdBusIpc();
  ~SdBusIpc() override;
  SdBusIpc(const SdBusIpc&) = delete;
  SdBusIpc& operator=(const SdBusIpc&) = delete;

  bool Serve(const std::vector<std::string>& services, IpcHandler* handler,
             std::string* error) override;
  void StopServing() override;
  void Advise(std::string_view topic, std::string_view item,
              std::string_view value) override;
  bool DispatchOne() override;
  bool Wait(int milliseconds) override;
  int Descriptor() override;

  IpcAnswer Request(std::string_view service, std::string_view topic,
                    std::string_view item, int timeout_ms) override;
  IpcStatus Execute(std::string_view service, std::string_view topic,
                    std::string_view command, int timeout_ms) override;

  enum class Method { kRequest, kPoke, kExecute, kAdviseValue };
  // Answers a call of one of the object's methods; sd-bus calls it with
  // the sd_bus_error to fill.
  int Handle(Method method, sd_bus_message* message, void* error);

 private:
  // Opens the session bus; false, with `error` saying why, when there is
  // none to be had.
  bool Connect(std::string* error);
  // Calls `method` of the service's object with string arguments.
  IpcAnswer Call(std::string_view service, const char* method,
                 const std::vector<std::string>& arguments, int timeout_ms);
  // Whether the caller of `message` may converse with this program.
  bool FromSameUser(sd_bus_message* message);

  sd_bus* bus_ = nullptr;
  sd_bus_slot* object_ = nullptr;
  std::vector<std::string> names_;
  IpcHandler* handler_ = nullptr;
  // True while sd-bus runs one of the handlers, which may not dispatch
  // again.
  bool dispatching_ = false;
};

}  // namespace lexora::platform

#endif  // LEXORA_PLATFORM_DBUS_SD_BUS_IPC_H_
