#include "automation/dde_server.h"

#include <memory>
#include <vector>

#include "automation/dde_names.h"
#include "automation/dde_system_items.h"
#include "commands/interpreter.h"
#include "commands/record_values.h"
#include "commands/substitute_variable.h"
#include "engine/database_state.h"
#include "records/current_record.h"
#include "records/field_reference.h"
#include "records/record_view_layout.h"
#include "shell/app_state.h"
#include "shell/paths.h"
#include "shell/text.h"
#include "shell/windows/database_window.h"

namespace lexora::automation {
namespace {

using platform::IpcAnswer;
using platform::IpcStatus;
using shell::DatabaseWindow;

bool Busy(const shell::AppState& app) { return app.interpreter.busy_count > 0; }

struct Topic {
  IpcStatus status = IpcStatus::kOk;
  DatabaseWindow* window = nullptr;
};

// The database window a topic names. A topic that names an existing file
// opens it first; no window is opened while commands run, since opening
// one runs its command file and makes it the active one.
Topic FindTopic(shell::AppState& app, std::string_view topic) {
  if (DatabaseWindow* window = app.frame.FindByTitle(topic)) {
    return {IpcStatus::kOk, window};
  }
  if (topic.empty() || app.platform.files == nullptr) {
    return {IpcStatus::kNoServer, nullptr};
  }
  std::string path =
      shell::MakeAbsolute(topic, app.platform.files->CurrentDirectory());
  if (DatabaseWindow* window = app.frame.FindByTitle(path)) {
    return {IpcStatus::kOk, window};
  }
  platform::FileInfo info = app.platform.files->Stat(path);
  if (!info.exists || info.is_directory || !app.open_database_window) {
    return {IpcStatus::kNoServer, nullptr};
  }
  if (Busy(app)) return {IpcStatus::kBusy, nullptr};
  app.open_database_window(app, path, /*read_only=*/false);
  DatabaseWindow* window = app.frame.FindByTitle(path);
  return {window != nullptr ? IpcStatus::kOk : IpcStatus::kNoServer, window};
}

// Makes a window the active one; false when it could not be (its files
// would not open, and the window is gone).
bool MakeActive(shell::AppState& app, DatabaseWindow& window) {
  if (app.frame.active() == &window) return true;
  if (app.activate_database_window == nullptr) return false;
  return app.activate_database_window(app, window);
}

// Makes the window that is active now the active one again when it goes,
// if it is still there: a request leaves the windows as it found them,
// also after its topic opened a window.
class RestoreActive {
 public:
  explicit RestoreActive(shell::AppState& app)
      : app_(app),
        previous_(app.frame.active() != nullptr ? app.frame.active()->id()
                                                : shell::kNoWindow) {}
  ~RestoreActive() {
    DatabaseWindow* previous = app_.frame.Find(previous_);
    if (previous != nullptr && previous != app_.frame.active()) {
      MakeActive(app_, *previous);
    }
  }
  RestoreActive(const RestoreActive&) = delete;
  RestoreActive& operator=(const RestoreActive&) = delete;

 private:
  shell::AppState& app_;
  shell::WindowId previous_;
};

// Stores the new value of an advise item and sends it.
void NoteAdvise(shell::AppState& app, const engine::DatabaseState* db,
                shell::AdviseItem item, std::string_view value) {
  std::string topic;
  if (IsSystemItem(item)) {
    topic = kSystemTopic;
  } else if (db != nullptr) {
    topic = db->path;
  } else {
    return;
  }
  std::string name(AdviseItemName(item));
  app.dde.advised[{topic, name}] = std::string(value);
  if (app.platform.ipc != nullptr) {
    app.platform.ipc->Advise(topic, name, value);
  }
}

}  // namespace

std::string DatabaseItemText(shell::AppState& app, std::string_view item) {
  size_t start = 0;
  while (start < item.size() && shell::IsWhiteSpace(item[start])) ++start;
  if (start == item.size() || item[start] != '{') return {};
  std::string_view text = item.substr(start);
  if (size_t close = text.rfind('}'); close != std::string_view::npos) {
    text = text.substr(0, close + 1);
  }
  if (text.size() > 1 && shell::IsAlpha(text[1])) {
    std::string field = commands::FieldReferenceText(app, text).value_or("");
    if (field.size() > kMaxItemData) field.resize(kMaxItemData);
    return field;
  }
  if (text.size() > 1 && text[1] == '#') text = "{@Position}";
  std::string value;
  commands::SubstituteVariable(app, text, &value, kMaxItemData, 0, 0);
  return value;
}

IpcAnswer DdeServer::Request(std::string_view topic, std::string_view item) {
  if (IsSystemTopic(topic)) return {IpcStatus::kOk, SystemItemText(app_, item)};
  RestoreActive restore(app_);
  Topic found = FindTopic(app_, topic);
  if (found.status != IpcStatus::kOk) return {found.status, {}};
  // Another window made active under a running command would close the
  // files that command works on.
  if (Busy(app_) && found.window != app_.frame.active()) {
    return {IpcStatus::kBusy, {}};
  }
  if (!MakeActive(app_, *found.window)) return {IpcStatus::kNotProcessed, {}};
  return {IpcStatus::kOk, DatabaseItemText(app_, item)};
}

IpcStatus DdeServer::Poke(std::string_view topic, std::string_view item,
                          std::string_view data) {
  if (IsSystemTopic(topic)) return IpcStatus::kNotProcessed;
  // A running command may be working on the very record.
  if (Busy(app_)) return IpcStatus::kBusy;
  Topic found = FindTopic(app_, topic);
  if (found.status != IpcStatus::kOk) return found.status;
  if (!MakeActive(app_, *found.window)) return IpcStatus::kNotProcessed;
  engine::DatabaseState& db = found.window->database();
  records::FieldReference reference;
  if (!records::ParseFieldReference(item, false, app_.country.list_separator(),
                                    &reference)) {
    return IpcStatus::kNotProcessed;
  }
  int index =
      records::FindField(db.current_record, reference.id, reference.occurrence);
  if (index < 0) return IpcStatus::kNotProcessed;
  records::FieldSlot& slot = db.current_record.fields[index];
  slot.SetStoredText(data);
  slot.editor->set_modified(true);
  records::LayOutFields(app_, db);
  return IpcStatus::kOk;
}

IpcStatus DdeServer::Execute(std::string_view topic, std::string_view command) {
  if (Busy(app_)) return IpcStatus::kBusy;
  shell::WindowId window = shell::kNoWindow;
  if (!IsSystemTopic(topic)) {
    Topic found = FindTopic(app_, topic);
    if (found.status != IpcStatus::kOk) return found.status;
    window = found.window->id();
  }
  // The commands run once this conversation has ended, never inside it.
  commands::PostCommandText(app_, window, std::string(command));
  return IpcStatus::kOk;
}

IpcAnswer DdeServer::AdviseValue(std::string_view topic,
                                 std::string_view item) {
  bool system = IsSystemTopic(topic);
  std::string title(kSystemTopic);
  if (!system) {
    Topic found = FindTopic(app_, topic);
    if (found.status != IpcStatus::kOk) return {found.status, {}};
    title = found.window->title();
  }
  std::optional<shell::AdviseItem> advise = FindAdviseItem(item, system);
  if (!advise) return {IpcStatus::kNotProcessed, {}};
  auto stored =
      app_.dde.advised.find({title, std::string(AdviseItemName(*advise))});
  return {IpcStatus::kOk,
          stored != app_.dde.advised.end() ? stored->second : std::string()};
}

bool StartDdeServer(shell::AppState& app) {
  app.dde.error.clear();
  if (app.platform.ipc == nullptr) {
    app.dde.error = "no link to other programs";
    return false;
  }
  auto server = std::make_unique<DdeServer>(app);
  std::vector<std::string> names(std::begin(kServiceNames),
                                 std::end(kServiceNames));
  if (!app.platform.ipc->Serve(names, server.get(), &app.dde.error)) {
    return false;
  }
  app.dde.handler = std::move(server);
  app.advise = NoteAdvise;
  return true;
}

void StopDdeServer(shell::AppState& app) {
  if (app.dde.handler == nullptr) return;
  if (app.platform.ipc != nullptr) app.platform.ipc->StopServing();
  app.dde.handler.reset();
  app.dde.advised.clear();
  app.advise = nullptr;
}

}  // namespace lexora::automation
