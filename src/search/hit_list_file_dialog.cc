/*
 * Asks the user for a hit list file to open or save and returns its path. ChooseHitListFile builds
 * the dialog from string table texts, runs it through the platform's user interface and completes
 * the name; the dialog object carries the answer back in its path.
 */
#include "search/hit_list_file_dialog.h"

#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/paths.h"
#include "shell/string_table.h"

namespace lexora::search {
namespace {

// A string number the table lacks gives an empty text, so the dialog still opens.
std::string Text(unsigned id) {
  std::optional<std::string_view> text = shell::LoadString(id);
  return text ? std::string(*text) : std::string();
}

// Looks at the last path component alone: "/a.b/list" has no extension, since its dot lies before
// the last slash.
bool HasExtension(const std::string& path) {
  size_t slash = path.rfind('/');
  size_t start = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.rfind('.');
  // A leading dot names a hidden file; it starts no extension.
  return dot != std::string::npos && dot > start;
}

}  // namespace

HitListFileDialog::HitListFileDialog(Kind kind, std::string title,
                                     std::string filter)
    : kind_(kind), title_(std::move(title)), filter_(std::move(filter)) {}

int HitListFileDialog::dialog_id() const {
  return static_cast<int>(kind_ == Kind::kOpen ? shell::kTextOpenHitListTitle
                                               : shell::kTextSaveHitListTitle);
}

std::optional<std::string> ChooseHitListFile(shell::AppState& app,
                                             HitListFileDialog::Kind kind) {
  // Without a user interface the caller gets the same answer as for a cancelled dialog.
  if (app.platform.ui == nullptr) return std::nullopt;
  HitListFileDialog dialog(kind,
                           Text(kind == HitListFileDialog::Kind::kOpen
                                    ? shell::kTextOpenHitListTitle
                                    : shell::kTextSaveHitListTitle),
                           Text(shell::kTextHitListFilter));
  if (!app.platform.ui->RunDialog(dialog) || dialog.path.empty()) {
    return std::nullopt;
  }
  // "list" becomes "list.hit", while "list.bak" keeps the extension the user typed.
  if (!HasExtension(dialog.path)) {
    return shell::ChangeExtension(dialog.path,
                                  HitListFileDialog::kDefaultExtension);
  }
  return dialog.path;
}

}  // namespace lexora::search
