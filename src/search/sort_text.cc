#include "search/sort_text.h"

#include "engine/database_state.h"
#include "records/current_record.h"
#include "records/field_id.h"
#include "records/names.h"
#include "search/record_visit.h"
#include "search/sort_key.h"

namespace lexora::search {
namespace {

std::string ShownText(const records::CurrentRecord& record,
                      std::string_view field) {
  if (field == kRecordTypeName) return record.record_type;
  if (field == kRecordNameName) return record.record_name;
  int index = -1;
  if (field == kFirstFieldName) {
    index = record.fields.empty() ? -1 : 0;
  } else if (records::IsLegalName(field)) {
    index = records::FindField(record, records::FieldId(field), 1);
  }
  if (index < 0) return {};
  return record.fields[static_cast<size_t>(index)].ShownText();
}

}  // namespace

std::string SortText(shell::AppState& app, engine::DatabaseState& db,
                     uint32_t record, std::string_view field) {
  // Loaded in source view, the record's fields show what it stores, an
  // encrypted field's text unscrambled as the person sees it; in the other
  // view they show what the record view shows.
  std::string text;
  VisitRecord(app, db, record, [&](const records::CurrentRecord& shown) {
    text = ShownText(shown, field);
  });
  if (text.size() > kMaxSortKey) text.resize(kMaxSortKey);
  return text;
}

}  // namespace lexora::search
