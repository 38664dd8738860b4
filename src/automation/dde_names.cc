#include "automation/dde_names.h"

#include "shell/text.h"

namespace lexora::automation {
namespace {

using shell::AdviseItem;

struct AdviseName {
  AdviseItem item;
  std::string_view name;
};

constexpr AdviseName kAdviseNames[] = {
    {AdviseItem::kOpen, "Open"},
    {AdviseItem::kActivate, "Activate"},
    {AdviseItem::kClose, "Close"},
    {AdviseItem::kCommand, "Command"},
    {AdviseItem::kCreateRecord, "CreateRecord"},
    {AdviseItem::kLoadRecord, "LoadRecord"},
    {AdviseItem::kSaveRecord, "SaveRecord"},
    {AdviseItem::kDeleteRecord, "DeleteRecord"},
};

}  // namespace

bool IsOwnService(std::string_view service) {
  for (std::string_view own : kServiceNames) {
    if (shell::EqualsNoCase(service, own)) return true;
  }
  return false;
}

bool IsSystemTopic(std::string_view topic) {
  return shell::EqualsNoCase(topic, kSystemTopic);
}

std::string_view AdviseItemName(AdviseItem item) {
  for (const AdviseName& entry : kAdviseNames) {
    if (entry.item == item) return entry.name;
  }
  return {};
}

bool IsSystemItem(AdviseItem item) {
  return item == AdviseItem::kOpen || item == AdviseItem::kActivate ||
         item == AdviseItem::kClose || item == AdviseItem::kCommand;
}

std::optional<AdviseItem> FindAdviseItem(std::string_view name,
                                         bool system_topic) {
  for (const AdviseName& entry : kAdviseNames) {
    if (shell::EqualsNoCase(name, entry.name) &&
        IsSystemItem(entry.item) == system_topic) {
      return entry.item;
    }
  }
  return std::nullopt;
}

}  // namespace lexora::automation
