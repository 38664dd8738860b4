/*
 * Turns a stored record into the single line the overview shows. ReadOverviewRecord copies type,
 * name and field texts out of the database, and OverviewLineText then picks, joins and flattens
 * them without touching the database again. Reading goes through the database's current record,
 * which is borrowed for the load and put back.
 */
#include "search/overview_line.h"

#include <algorithm>
#include <utility>

#include "engine/database_state.h"
#include "engine/record_file.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"
#include "shell/settings.h"
#include "shell/string_table.h"

namespace lexora::search {
namespace {

constexpr char kButtonOpen = '\x11';
constexpr char kButtonClose = '\x10';

void AppendOneLine(std::string_view text, const OverviewStyle& style,
                   std::string* line) {
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    // For example, "a\r\nb" becomes "a", the pilcrow, a space and "b". A lone CR or LF gives the
    // same result.
    if (c == '\r' || c == '\n') {
      // A CR LF pair is one line end.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      *line += style.pilcrow;
      *line += ' ';
    } else if (c == '\t') {
      *line += ' ';
    } else if (c == kButtonOpen) {
      *line += '{';
    } else if (c == kButtonClose) {
      *line += '}';
    } else {
      *line += c;
    }
  }
}

}  // namespace

OverviewStyle OverviewStyleOf(const shell::AppState& app) {
  return OverviewStyle{shell::VisibleSpaceChar(app.settings),
                       shell::PilcrowChar(app.settings), app.settings.max_line};
}

std::string OverviewLineText(const OverviewRecord& record,
                             const OverviewChoice& choice,
                             const OverviewStyle& style) {
  // These views point into `record`, which must stay alive until the line is built.
  std::vector<std::string_view> texts;
  if (choice.type) texts.push_back(record.type);
  if (choice.name) texts.push_back(record.name);
  if (choice.first && !record.fields.empty()) {
    texts.push_back(record.fields.front().second);
  }
  // Walking the record rather than the chosen ids gives record order, and a repeated field appears
  // each time.
  for (const auto& [id, text] : record.fields) {
    if (std::find(choice.field_ids.begin(), choice.field_ids.end(), id) !=
        choice.field_ids.end()) {
      texts.push_back(text);
    }
  }
  std::string line;
  for (std::string_view text : texts) {
    // Skipped before the separator is added, so "a", "" and "b" are joined by one visible space,
    // not two.
    if (text.empty()) continue;
    if (!line.empty()) line += style.visible_space;
    AppendOneLine(text, style, &line);
  }
  if (line.empty()) {
    line = std::string(shell::LoadString(shell::kTextEmptyField).value_or(""));
  }
  // Cut after joining and flattening, so added characters count towards the limit, which is in
  // bytes.
  if (line.size() > style.max_line) line.resize(style.max_line);
  return line;
}

std::optional<OverviewRecord> ReadOverviewRecord(shell::AppState& app,
                                                 engine::DatabaseState& db,
                                                 uint32_t number) {
  // Loading decodes into the current record: the one on display is put
  // aside meanwhile, edits included.
  engine::CurrentRecord shown = std::move(db.current_record);
  uint16_t record_flags = db.record_flags;
  // A moved-from record has no dependable contents, so the load starts from a fresh one.
  db.current_record = engine::CurrentRecord();
  std::optional<OverviewRecord> out;
  if (engine::LoadRecord(app, db, number)) {
    out.emplace();
    out->type = db.current_record.record_type;
    out->name = db.current_record.record_name;
    for (const records::FieldSlot& slot : db.current_record.fields) {
      out->fields.emplace_back(slot.id(), slot.ShownText());
    }
  }
  // Put back whether or not the load succeeded. The flags are restored too, since they belong to
  // the record on display.
  db.current_record = std::move(shown);
  db.record_flags = record_flags;
  return out;
}

}  // namespace lexora::search
