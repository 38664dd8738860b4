#include "platform/dbus/sd_bus_ipc.h"

#include <systemd/sd-bus.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "platform/charset_1252.h"

namespace lexora::platform {
namespace {

// The errors a server answers with, beside the bus's own.
constexpr char kErrorNoTopic[] = "org.lexora.Error.NoTopic";
constexpr char kErrorBusy[] = "org.lexora.Error.Busy";
constexpr char kErrorNotProcessed[] = "org.lexora.Error.NotProcessed";
constexpr char kErrorFailed[] = "org.lexora.Error.Failed";

using Method = SdBusIpc::Method;

template <Method kMethod>
int OnCall(sd_bus_message* message, void* self, sd_bus_error* error) {
  return static_cast<SdBusIpc*>(self)->Handle(kMethod, message, error);
}

const sd_bus_vtable kVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD_WITH_NAMES("Request", "ss",
                             SD_BUS_PARAM(topic) SD_BUS_PARAM(item), "s",
                             SD_BUS_PARAM(data), OnCall<Method::kRequest>,
                             SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD_WITH_NAMES(
        "Poke", "sss",
        SD_BUS_PARAM(topic) SD_BUS_PARAM(item) SD_BUS_PARAM(data), "", "",
        OnCall<Method::kPoke>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD_WITH_NAMES(
        "Execute", "ss", SD_BUS_PARAM(topic) SD_BUS_PARAM(command), "", "",
        OnCall<Method::kExecute>, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_METHOD_WITH_NAMES("AdviseValue", "ss",
                             SD_BUS_PARAM(topic) SD_BUS_PARAM(item), "s",
                             SD_BUS_PARAM(value), OnCall<Method::kAdviseValue>,
                             SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_SIGNAL_WITH_NAMES(
        "Advise", "sss",
        SD_BUS_PARAM(topic) SD_BUS_PARAM(item) SD_BUS_PARAM(value), 0),
    SD_BUS_VTABLE_END,
};

const char* ErrorName(IpcStatus status) {
  switch (status) {
    case IpcStatus::kNoServer:
      return kErrorNoTopic;
    case IpcStatus::kBusy:
      return kErrorBusy;
    case IpcStatus::kNotProcessed:
      return kErrorNotProcessed;
    default:
      return kErrorFailed;
  }
}

const char* ErrorMessage(IpcStatus status) {
  switch (status) {
    case IpcStatus::kNoServer:
      return "No such topic: System, the path of an open database, or of a "
             "database file to open";
    case IpcStatus::kBusy:
      return "Commands are running; try again later";
    case IpcStatus::kNotProcessed:
      return "The item was not processed";
    default:
      return "The conversation failed";
  }
}

IpcStatus StatusOfError(const sd_bus_error* error, int error_number) {
  if (sd_bus_error_has_names(
          error, SD_BUS_ERROR_SERVICE_UNKNOWN, SD_BUS_ERROR_NAME_HAS_NO_OWNER,
          SD_BUS_ERROR_UNKNOWN_OBJECT, SD_BUS_ERROR_UNKNOWN_INTERFACE,
          SD_BUS_ERROR_UNKNOWN_METHOD, kErrorNoTopic)) {
    return IpcStatus::kNoServer;
  }
  if (sd_bus_error_has_names(error, SD_BUS_ERROR_NO_REPLY,
                             SD_BUS_ERROR_TIMEOUT) ||
      error_number == ETIMEDOUT) {
    return IpcStatus::kTimeOut;
  }
  if (sd_bus_error_has_name(error, kErrorBusy)) return IpcStatus::kBusy;
  if (sd_bus_error_has_name(error, kErrorNotProcessed)) {
    return IpcStatus::kNotProcessed;
  }
  return IpcStatus::kFailed;
}

// What a call waits for.
struct PendingCall {
  bool done = false;
  IpcAnswer answer;
};

int OnReply(sd_bus_message* reply, void* data, sd_bus_error*) {
  auto* pending = static_cast<PendingCall*>(data);
  pending->done = true;
  if (const sd_bus_error* error = sd_bus_message_get_error(reply)) {
    pending->answer.status =
        StatusOfError(error, sd_bus_message_get_errno(reply));
    return 0;
  }
  const char* text = nullptr;
  if (sd_bus_message_has_signature(reply, "s") &&
      sd_bus_message_read(reply, "s", &text) >= 0 && text != nullptr) {
    pending->answer.data = Utf8ToWindows1252(text);
  }
  return 0;
}

std::string Utf8(std::string_view text) { return Windows1252ToUtf8(text); }

}  // namespace

SdBusIpc::SdBusIpc() = default;

SdBusIpc::~SdBusIpc() {
  StopServing();
  if (bus_ != nullptr) sd_bus_flush_close_unref(bus_);
}

bool SdBusIpc::Connect(std::string* error) {
  if (bus_ != nullptr) return true;
  int result = sd_bus_open_user(&bus_);
  if (result < 0) {
    bus_ = nullptr;
    // sd-bus says "no medium" when nothing tells it where the bus is.
    *error = result == -ENOMEDIUM
                 ? std::string(
                       "no session bus: neither "
                       "DBUS_SESSION_BUS_ADDRESS nor XDG_RUNTIME_DIR "
                       "is set")
                 : std::string("cannot connect to the session bus: ") +
                       std::strerror(-result);
    return false;
  }
  return true;
}

bool SdBusIpc::Serve(const std::vector<std::string>& services,
                     IpcHandler* handler, std::string* error) {
  StopServing();
  if (!Connect(error)) return false;
  int result = sd_bus_add_object_vtable(bus_, &object_, kObjectPath, kInterface,
                                        kVtable, this);
  if (result < 0) {
    *error = std::string("cannot serve ") + kObjectPath + ": " +
             std::strerror(-result);
    object_ = nullptr;
    return false;
  }
  handler_ = handler;
  for (const std::string& service : services) {
    std::string name = std::string(kBusNamePrefix) + Utf8(service);
    result = sd_bus_request_name(bus_, name.c_str(), 0);
    if (result < 0) {
      *error = "cannot have the name " + name + " on the session bus: " +
               (result == -EEXIST ? std::string("another program holds it")
                                  : std::string(std::strerror(-result)));
      StopServing();
      return false;
    }
    names_.push_back(name);
  }
  return true;
}

void SdBusIpc::StopServing() {
  if (bus_ == nullptr) return;
  for (const std::string& name : names_) {
    sd_bus_release_name(bus_, name.c_str());
  }
  names_.clear();
  if (object_ != nullptr) object_ = sd_bus_slot_unref(object_);
  handler_ = nullptr;
  sd_bus_flush(bus_);
}

void SdBusIpc::Advise(std::string_view topic, std::string_view item,
                      std::string_view value) {
  if (bus_ == nullptr || handler_ == nullptr) return;
  sd_bus_emit_signal(bus_, kObjectPath, kInterface, "Advise", "sss",
                     Utf8(topic).c_str(), Utf8(item).c_str(),
                     Utf8(value).c_str());
}

bool SdBusIpc::DispatchOne() {
  if (bus_ == nullptr || dispatching_) return false;
  dispatching_ = true;
  int result = sd_bus_process(bus_, nullptr);
  dispatching_ = false;
  if (result == 0) sd_bus_flush(bus_);
  return result > 0;
}

bool SdBusIpc::Wait(int milliseconds) {
  if (bus_ == nullptr) return false;
  if (!sd_bus_is_open(bus_)) return false;
  int result = sd_bus_wait(bus_, static_cast<uint64_t>(milliseconds) * 1000);
  return result >= 0 || result == -EINTR;
}

int SdBusIpc::Descriptor() {
  return bus_ != nullptr ? sd_bus_get_fd(bus_) : -1;
}

bool SdBusIpc::FromSameUser(sd_bus_message* message) {
  sd_bus_creds* creds = nullptr;
  uid_t uid = 0;
  bool same =
      sd_bus_query_sender_creds(message, SD_BUS_CREDS_EUID, &creds) >= 0 &&
      sd_bus_creds_get_euid(creds, &uid) >= 0 && uid == geteuid();
  sd_bus_creds_unref(creds);
  return same;
}

int SdBusIpc::Handle(Method method, sd_bus_message* message,
                     void* error_to_fill) {
  auto* error = static_cast<sd_bus_error*>(error_to_fill);
  if (handler_ == nullptr) {
    return sd_bus_error_set(error, SD_BUS_ERROR_UNKNOWN_OBJECT,
                            "Nothing is served here now");
  }
  // The session bus lets in only its user's programs; a bus configured to
  // let in others still does not get them a command run here.
  if (!FromSameUser(message)) {
    return sd_bus_error_set(error, SD_BUS_ERROR_ACCESS_DENIED,
                            "Only programs of the same user are answered");
  }
  const char* topic = nullptr;
  const char* second = nullptr;
  const char* third = nullptr;
  int result =
      method == Method::kPoke
          ? sd_bus_message_read(message, "sss", &topic, &second, &third)
          : sd_bus_message_read(message, "ss", &topic, &second);
  if (result < 0) return result;
  std::string topic_text = Utf8ToWindows1252(topic);
  std::string second_text = Utf8ToWindows1252(second);
  IpcAnswer answer;
  bool with_data = false;
  switch (method) {
    case Method::kRequest:
      answer = handler_->Request(topic_text, second_text);
      with_data = true;
      break;
    case Method::kPoke:
      answer.status =
          handler_->Poke(topic_text, second_text, Utf8ToWindows1252(third));
      break;
    case Method::kExecute:
      answer.status = handler_->Execute(topic_text, second_text);
      break;
    case Method::kAdviseValue:
      answer = handler_->AdviseValue(topic_text, second_text);
      with_data = true;
      break;
  }
  if (answer.status != IpcStatus::kOk) {
    return sd_bus_error_set(error, ErrorName(answer.status),
                            ErrorMessage(answer.status));
  }
  return with_data ? sd_bus_reply_method_return(message, "s",
                                                Utf8(answer.data).c_str())
                   : sd_bus_reply_method_return(message, "");
}

IpcAnswer SdBusIpc::Call(std::string_view service, const char* method,
                         const std::vector<std::string>& arguments,
                         int timeout_ms) {
  std::string ignored;
  if (!Connect(&ignored)) return {IpcStatus::kNoServer, {}};
  std::string name = std::string(kBusNamePrefix) + Utf8(service);
  sd_bus_message* call = nullptr;
  // A service that makes no bus name has no server.
  if (sd_bus_message_new_method_call(bus_, &call, name.c_str(), kObjectPath,
                                     kInterface, method) < 0) {
    return {IpcStatus::kNoServer, {}};
  }
  for (const std::string& argument : arguments) {
    if (sd_bus_message_append(call, "s", Utf8(argument).c_str()) < 0) {
      sd_bus_message_unref(call);
      return {IpcStatus::kFailed, {}};
    }
  }
  uint64_t timeout_us =
      timeout_ms > 0 ? static_cast<uint64_t>(timeout_ms) * 1000 : 1;
  PendingCall pending;
  if (dispatching_) {
    // Inside a handler sd-bus dispatches nothing more: the call waits for
    // its own answer only.
    sd_bus_error error = SD_BUS_ERROR_NULL;
    sd_bus_message* reply = nullptr;
    int result = sd_bus_call(bus_, call, timeout_us, &error, &reply);
    if (result < 0) {
      pending.answer.status = StatusOfError(&error, -result);
    } else {
      OnReply(reply, &pending, nullptr);
    }
    sd_bus_error_free(&error);
    sd_bus_message_unref(reply);
    sd_bus_message_unref(call);
    return pending.answer;
  }
  sd_bus_slot* slot = nullptr;
  int result =
      sd_bus_call_async(bus_, &slot, call, OnReply, &pending, timeout_us);
  sd_bus_message_unref(call);
  if (result < 0) return {IpcStatus::kFailed, {}};
  // Conversations addressed to this program are answered meanwhile, so that
  // it can converse with itself; sd-bus ends the call with a time-out reply
  // when the limit passes.
  while (!pending.done) {
    dispatching_ = true;
    result = sd_bus_process(bus_, nullptr);
    dispatching_ = false;
    if (result < 0) {
      pending.answer.status = IpcStatus::kFailed;
      break;
    }
    if (result > 0 || pending.done) continue;
    result = sd_bus_wait(bus_, UINT64_MAX);
    if (result < 0 && result != -EINTR) {
      pending.answer.status = IpcStatus::kFailed;
      break;
    }
  }
  sd_bus_slot_unref(slot);
  return pending.answer;
}

IpcAnswer SdBusIpc::Request(std::string_view service, std::string_view topic,
                            std::string_view item, int timeout_ms) {
  return Call(service, "Request", {std::string(topic), std::string(item)},
              timeout_ms);
}

IpcStatus SdBusIpc::Execute(std::string_view service, std::string_view topic,
                            std::string_view command, int timeout_ms) {
  return Call(service, "Execute", {std::string(topic), std::string(command)},
              timeout_ms)
      .status;
}

}  // namespace lexora::platform
