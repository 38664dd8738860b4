/*
 * Builds a starting layout from the database's definitions: one row per listed field, made of a
 * text item with its name and a bordered field item. DefaultLayout runs DefaultRecordLayout for
 * each defined record type and collects the results. Columns and rows follow the snap setting,
 * while the field width follows the current view, so the same definitions can give different
 * layouts in different windows.
 */
#include "layout/default_layout.h"

#include <algorithm>
#include <string>

#include "engine/database_state.h"
#include "records/choose_dialogs.h"
#include "records/definitions.h"
#include "records/field_id.h"
#include "records/names.h"
#include "records/record_view_layout.h"
#include "records/record_view_lines.h"
#include "records/type_word.h"
#include "shell/app_state.h"
#include "shell/text.h"
#include "shell/windows/viewport.h"

namespace lexora::layout {

namespace {

// The width a layout is made for when no window tells one.
constexpr int kDefaultClientWidth = 640;
constexpr uint32_t kViewDraft = 0x0004;

platform::FontSpec DefinitionFont(const shell::AppState& app,
                                  const records::FieldDef& def) {
  // In draft view the definition's font is passed over for the default one, which also changes the
  // row heights computed from it.
  if (app.settings.view_flags & kViewDraft) return platform::FontSpec{};
  return platform::FontSpec{.face_name = def.font.face_name,
                            .points = def.font.height,
                            .bold = def.font.weight >= kBoldWeight,
                            .italic = def.font.italic != 0};
}

}  // namespace

int RoundUpToGrid(int value, int grid) {
  if (grid <= 0) return value;
  int rest = value % grid;
  // The remainder of a negative value is negative in C++, so it is shifted into 0 to grid - 1.
  // With a grid of 8, 13 rounds to 16 and -13 to -8.
  if (rest < 0) rest += grid;
  return rest == 0 ? value : value + grid - rest;
}

std::optional<RecordLayout> DefaultRecordLayout(shell::AppState& app,
                                                engine::DatabaseState& db,
                                                std::string_view record_type) {
  const records::Definitions& defs = records::ActiveDefinitions(app, &db);
  std::optional<std::string> line =
      records::RecordTypeFields(defs, record_type);
  if (!line) return std::nullopt;
  const int g = app.settings.layout_snap;
  const int w = RoundUpToGrid(db.header.field_bar_width, g);
  shell::Viewport* viewport = records::ViewportOf(app, db);
  int client = viewport != nullptr ? viewport->client_size().width : 0;
  if (client <= 0) client = kDefaultClientWidth;
  // One grid step is left before the names, between the columns and after the fields. With a grid
  // of 8, a name column of 104 and a client width of 640, fields start at 120 and are 512 wide.
  const int field_x = w + 2 * g;
  const int field_width = std::max(0, client - field_x - g);
  platform::FontMetrics& metrics = records::Metrics(app);

  RecordLayout layout;
  // The name comes from the definition line, not from the caller's argument.
  layout.record_type = std::string(records::LeadingName(*line));
  std::vector<std::string> names = records::RecordLineFields(*line);
  if (names.size() > kMaxDefaultFields) names.resize(kMaxDefaultFields);
  int y = g;
  for (size_t i = 0; i < names.size(); ++i) {
    // A listed name without a definition of its own borrows the one for field id 0.
    records::FieldDef def = records::FindFieldDefByName(defs, names[i])
                                .value_or(records::FindFieldDef(defs, 0));
    // Repeated names, compared without case, are numbered in order: in "Author, Title, author" the
    // last gets occurrence 2.
    int occurrence = 1;
    for (size_t k = 0; k < i; ++k) {
      if (shell::EqualsNoCase(names[k], names[i])) ++occurrence;
    }
    const int font_height = metrics.LineHeight(DefinitionFont(app, def));
    const bool multi_line = (def.type & records::kTypeMultiLine) != 0;
    // With a line height of 16, a row is 19 high, or 51 for a multi-line field.
    const int h = (multi_line ? 3 * font_height : font_height) + 3;

    LayoutItem name;
    name.kind = ItemKind::kText;
    name.text = names[i];
    name.x = g;
    name.y = y;
    name.width = w;
    name.height = h;
    layout.items.push_back(std::move(name));

    LayoutItem field;
    field.kind = ItemKind::kField;
    field.text = records::FieldReferenceAt(names, i);
    field.field_id = records::FieldId(names[i]);
    field.occurrence = occurrence;
    field.x = field_x;
    field.y = y;
    field.width = field_width;
    field.height = h;
    field.flags = kItemBorder;
    layout.items.push_back(std::move(field));

    // Leaves at least two grid steps between rows: with a grid of 8, a row at 8 that is 19 high
    // puts the next at 48, rounded up from 43.
    y = RoundUpToGrid(y + h + 2 * g, g);
  }
  return layout;
}

std::vector<RecordLayout> DefaultLayout(shell::AppState& app,
                                        engine::DatabaseState& db) {
  std::vector<RecordLayout> layouts;
  const records::Definitions& defs = records::ActiveDefinitions(app, &db);
  for (const std::string& line : defs.record_types) {
    std::optional<RecordLayout> layout =
        DefaultRecordLayout(app, db, records::LeadingName(line));
    if (layout) layouts.push_back(std::move(*layout));
  }
  return layouts;
}

}  // namespace lexora::layout
