/*
 * Answers the functions that look outside their arguments: the clipboard, other programs by DDE,
 * the glossary, the current record, the system and the string table. Most pass the call on to
 * another module and turn a missing answer into an empty text or 0; only Glossary raises an error.
 */
#include <cstdio>

#include "editor/glossary.h"
#include "engine/database_state.h"
#include "evaluator/dde_client.h"
#include "evaluator/function_handlers.h"
#include "evaluator/value_text.h"
#include "platform/system_name.h"
#include "records/field_reference.h"
#include "shell/app_state.h"
#include "shell/clipboard_text.h"
#include "shell/message_numbers.h"
#include "shell/string_table.h"
#include "shell/text.h"
#include "shell/word_lists.h"

namespace lexora::evaluator {

std::string ClipboardFunction(Call& call) {
  return shell::ClipboardText(call.context.app);
}

std::string DdeExecuteFunction(Call& call) {
  return DdeExecuteText(call.context.app, call.Text(0), call.Text(1),
                        call.Text(2));
}

std::string DdeRequestFunction(Call& call) {
  return DdeRequestText(call.context.app, call.Text(0), call.Text(1),
                        call.Text(2));
}

// A glossary that isn't loaded and a name without an entry both end as no text, and so give the
// same error.
std::string GlossaryFunction(Call& call) {
  const std::optional<shell::WordList>& glossary =
      call.context.app.word_lists.glossary;
  std::optional<std::string> text =
      glossary ? editor::GlossaryText(glossary->block, call.Text(0))
               : std::nullopt;
  if (!text) call.error = kErrNoGlossaryEntry;
  return text.value_or(std::string());
}

std::string IsFieldFunction(Call& call) {
  records::FieldReference reference;
  // The order of the tests matters: without a database there is no record to look in, and the
  // reference is used only once it has parsed. FindField's result may be 0 for a field that is
  // present, hence >= 0.
  bool present = call.context.db != nullptr &&
                 records::ParseFieldReference(
                     call.Text(0), false,
                     call.context.app.country.list_separator(), &reference) &&
                 records::FindField(call.context.db->current_record,
                                    reference.id, reference.occurrence) >= 0;
  return FormatInteger(present ? 1 : 0);
}

std::string SystemFunction(Call&) {
  // The version of the system underneath, as its major and minor numbers.
  int major = 0, minor = 0;
  // Numbers that can't be read keep their starting value of 0.
  std::sscanf(platform::CurrentSystemName().version.c_str(), "%d.%d", &major,
              &minor);
  char text[32];
  // The minor number is padded to two digits, so version 6.1 gives 6.01 and 10.0 gives 10.00.
  std::snprintf(text, sizeof text, "%d.%02d", major, minor);
  return text;
}

std::string VersionFunction(Call&) {
  return std::string(shell::LoadString(shell::kTextVersion).value_or(""));
}

}  // namespace lexora::evaluator
