/*
 * Holds the rows of the interpreter's own commands and the handlers for many of them.
 * RegisterControlCommands adds the rows to the table; a handler that takes arguments then reads
 * them from the interpreter's slots. Some handlers only leave state behind in AppState, such as
 * the quiet level, the reply value or the quit request, while IfStatus runs more command text and
 * UserCommand posts it.
 */
#include "commands/control_commands.h"

#include <string>

#include "commands/interpreter.h"
#include "platform/ui.h"
#include "shell/app_state.h"
#include "shell/input_box.h"
#include "shell/menu_state.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/pump.h"
#include "shell/text.h"

namespace lexora::commands {

namespace {

constexpr size_t kMaxProgramTitle = 63;

// The order here does not matter, since Seal sorts by name. EditSpell and Spell share menu 1109,
// and of the two a menu lookup meets EditSpell first.
constexpr CommandRow kControlRows[] = {
    {"Cd", kNoMenu, 0, &Cd},
    {"CdApplication", kNoMenu, 0, &CdApplication},
    {"CdDatabase", kNoMenu, 0, &CdDatabase},
    {"ClearFlag", kNoMenu, 0, &ClearFlag},
    {"DeleteMenu", kNoMenu, 0, &DeleteMenu},
    {"EditSpell", 1109, 0, &SpellingCommand},
    {"FileCommand", kNoMenu, 0, &FileCommand},
    {"FileExit$", 1013, kCommandHidden, &FileExit},
    {"HelpAbout", 1704, 0, &HelpAbout},
    {"IfStatus", kNoMenu, 0, &IfStatus},
    {"MessageBox", kNoMenu, 0, &MessageBox},
    {"Quiet", kNoMenu, 0, &Quiet},
    {"Repeat", 1991, 0, &Repeat},
    {"Reply", kNoMenu, 0, &Reply},
    {"SetFlag", kNoMenu, 0, &SetFlag},
    {"SetTitle", kNoMenu, kCommandHidden, &SetTitle},
    {"Spell", 1109, 0, &SpellingCommand},
    {"SpellOptions", 1130, 0, &SpellingCommand},
    {"ToggleFlag", kNoMenu, 0, &ToggleFlag},
    {"UserCommand", 1986, kCommandHidden, &UserCommand},
};

}  // namespace

void RegisterControlCommands(CommandTable& table) { table.Add(kControlRows); }

void Repeat(shell::AppState& app) {
  // Kept in a local so that each pass runs the same handler, even if last_command changes during
  // the loop.
  CommandHandler handler = app.interpreter.last_command;
  if (handler == nullptr) return;
  const std::optional<std::string>& count = Argument(app, 1);
  // No argument means one run; zero or a negative count means none.
  long times = count ? shell::ParseSigned(*count) : 1;
  // The interpreter or the menu path already holds the busy count, so
  // nothing else starts meanwhile; a repeated command that runs nested text
  // lowers it for that run as it always does. The repeated handler reads
  // Repeat's own argument slots. A waiting Escape stops a long repeat.
  for (long i = 0; i < times && !shell::EscapePending(app); ++i) handler(app);
}

void Quiet(shell::AppState& app) {
  const std::optional<std::string>& level = Argument(app, 1);
  if (!level) return;
  int32_t n = shell::ParseSigned(*level);
  int16_t& quiet = app.messages.quiet_level;
  // Only the sign counts: 5 raises the level by one, not by five.
  if (n > 0) {
    ++quiet;
  } else if (n == 0) {
    quiet = 0;
  } else {
    --quiet;
  }
}

void Reply(shell::AppState& app) {
  const std::optional<std::string>& value = Argument(app, 1);
  app.messages.reply_value =
      value ? static_cast<uint16_t>(shell::ParseSigned(*value)) : shell::kBtnOk;
}

void IfStatus(shell::AppState& app) {
  if (ArgumentsMissing(app, 3)) return;
  // One bit in common with the mask is enough to pick the second argument; a mask of 0 picks the
  // third whatever the state.
  uint32_t mask = shell::ParseNumber(*Argument(app, 1));
  // Copied: the nested run empties the slots.
  std::string text = (shell::MenuState(app) & mask) != 0 ? *Argument(app, 2)
                                                         : *Argument(app, 3);
  if (shell::TrimWhiteSpace(text).empty()) return;
  RunNested(app, text);
}

void MessageBox(shell::AppState& app) {
  if (ArgumentsMissing(app, 3) || app.platform.ui == nullptr) return;
  const std::string& text = *Argument(app, 1);
  const std::string& caption = *Argument(app, 2);
  uint32_t style = shell::ParseNumber(*Argument(app, 3));
  app.platform.ui->SetStatusText(caption);
  app.platform.ui->RunStandardBox(text, caption, style);
}

void SetTitle(shell::AppState& app) {
  const std::optional<std::string>& title = Argument(app, 1);
  if (!title) return;
  // A title of 70 characters keeps its first 63. The cut title is stored even when there is no
  // user interface to show it.
  app.program_title = title->substr(0, kMaxProgramTitle);
  if (app.platform.ui != nullptr) {
    app.platform.ui->SetFrameTitle(app.program_title);
  }
}

void DeleteMenu(shell::AppState& app) {
  const std::optional<std::string>& name = Argument(app, 1);
  if (!name) return;
  const CommandRow* row = app.interpreter.table.Find(*name);
  if (row != nullptr && row->menu != kNoMenu) {
    // The argument names a command, but its menu number is what gets recorded, so EditSpell and
    // Spell have the same effect. The row itself stays in the table.
    app.menu.deleted_items.insert(row->menu);
  }
}

void UserCommand(shell::AppState& app) {
  if (!shell::InputBox(app, shell::kFrameWindow, shell::kTextInputCommandTitle,
                       shell::kTextInputCommandPrompt, std::nullopt,
                       app.settings.max_line, shell::kInputRequireText)) {
    return;
  }
  if (app.work_buffer.empty()) return;
  PostCommandTextAfterRun(app, shell::kNoWindow, app.work_buffer);
}

// An empty handler rather than a null one, because Add ends the program on a row without a
// handler.
void SpellingCommand(shell::AppState& app) { (void)app; }

void FileExit(shell::AppState& app) { app.quit_requested = true; }

}  // namespace lexora::commands
