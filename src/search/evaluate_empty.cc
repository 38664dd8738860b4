/*
 * Finds the records in which the clause's own field, or else a field of the clause's kind, holds
 * nothing. It reads the records in the reader's cheapest order, marks the numbers that qualify in
 * place, then keeps or drops the marked ones by operator.
 */
#include <algorithm>

#include "engine/database_state.h"
#include "records/type_word.h"
#include "search/evaluation.h"
#include "shell/app_state.h"
#include "shell/text.h"

namespace lexora::search {
namespace {

bool IsEmptyField(const shell::AppState& app, const FieldText& field) {
  if (field.text.empty()) return true;
  if (records::KindOf(field.type_word) != engine::kKindWord) {
    return shell::TrimWhiteSpace(field.text).empty();
  }
  // Punctuation alone counts as empty in a word field: "--" qualifies when the hyphen is not a
  // word character. The cast keeps bytes above 127 from becoming negative indexes.
  return std::none_of(field.text.begin(), field.text.end(), [&](char c) {
    return app.word_chars[static_cast<uint8_t>(c)];
  });
}

}  // namespace

void EvaluateEmpty(Evaluation& ev) {
  RecordSet all = AllRecords(ev.db);
  SearchProgress progress(ev.app, ev.db);
  std::vector<FieldText> fields;
  FieldChoice choice = ChoiceOf(ev, ev.kind());
  std::vector<size_t> order = ScanOrder(ev, all);
  for (size_t n = 0; n < order.size(); ++n) {
    if (!progress.StepRecord(n + 1, order.size(), 1)) break;
    size_t i = order[n];
    if (!ev.reader.Read(ev.app, ev.db, all[i], choice, &fields)) continue;
    for (const FieldText& field : fields) {
      bool considered = ev.restricted()
                            ? field.id == ev.field_id()
                            : records::KindOf(field.type_word) == ev.kind();
      if (considered && IsEmptyField(ev.app, field)) {
        // One empty field is enough. A record without a considered field gets no mark.
        all[i] |= kRecordMark;
        break;
      }
    }
  }
  if (ev.clause.op == SearchOp::kNotContains) {
    DropMarked(&all);
  } else {
    KeepMarked(&all);
  }
  ev.result = std::move(all);
}

}  // namespace lexora::search
