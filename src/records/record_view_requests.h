#ifndef LEXORA_RECORDS_RECORD_VIEW_REQUESTS_H_
#define LEXORA_RECORDS_RECORD_VIEW_REQUESTS_H_

namespace lexora::engine {
struct DatabaseState;
}
namespace lexora::shell {
struct AppState;
}

namespace lexora::records {

// What a field editor's keys ask of the field area around it.
enum class EditorRequest {
  kPreviousField,  // the caret at its end
  kNextField,      // the caret at its start
  kFirstField,
  kLastField,
  kScrollToTop,  // both bars to their minimum
  kPageUp,
  kPageDown,
  kPageLeft,
  kPageRight,
  kScrollToBottom,
  kLayOutAgain,
};

// Carries out `request` for db's record: a focus move in display order, a
// scroll of the viewport, or a new layout.
void HandleEditorRequest(shell::AppState& app, engine::DatabaseState& db,
                         EditorRequest request);

}  // namespace lexora::records

#endif  // LEXORA_RECORDS_RECORD_VIEW_REQUESTS_H_
