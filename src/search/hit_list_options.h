#ifndef LEXORA_SEARCH_HIT_LIST_OPTIONS_H_
#define LEXORA_SEARCH_HIT_LIST_OPTIONS_H_

#include <cstdint>

#include "platform/model.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::search {

// The hit list's options among the ViewFlags bits. Two of them are set to
// turn a behaviour off.
inline constexpr uint32_t kViewStackAutomatically = 0x0002;
inline constexpr uint32_t kViewWrapAtEitherEnd = 0x0100;
inline constexpr uint32_t kViewMergeNarrowing = 0x0400;
inline constexpr uint32_t kViewNoAutomaticFile = 0x8000;
inline constexpr uint32_t kViewNoListOfAllRecords = 0x10000;
inline constexpr uint32_t kHitListOptionBits =
    kViewStackAutomatically | kViewWrapAtEitherEnd | kViewMergeNarrowing |
    kViewNoAutomaticFile | kViewNoListOfAllRecords;

inline bool StackAutomatically(uint32_t view_flags) {
  return (view_flags & kViewStackAutomatically) != 0;
}

// The Hit List Options dialog (5000).
class HitListOptionsDialog : public platform::DialogModel {
 public:
  static constexpr int kDialogId = 5000;
  static constexpr int kLoadSaveBox = 5002;
  static constexpr int kWrapBox = 5001;
  static constexpr int kNarrowingButton = 5003;
  static constexpr int kWideningButton = 5004;
  static constexpr int kAllRecordsBox = 5005;
  static constexpr int kStackAutomaticallyBox = 5006;

  explicit HitListOptionsDialog(uint32_t view_flags);

  int dialog_id() const override { return kDialogId; }
  std::string dialog_name() const override { return caption(); }
  const char* caption() const { return "Hit List Options"; }
  // The label of `control`, or nullptr for another control.
  static const char* Label(int control);

  // Check boxes read as checked, and the radio button chosen; controls of
  // other numbers read as unchecked and ignore changes. Choosing a radio
  // button clears its partner.
  bool checked(int control) const;
  void SetChecked(int control, bool checked);

  // ViewFlags with the five option bits replaced by what the dialog shows.
  uint32_t ViewFlags(uint32_t view_flags) const;

 private:
  bool stack_automatically_;
  bool wrap_;
  bool narrowing_;
  bool load_save_;
  bool all_records_;
};

// Runs the dialog on app.settings.view_flags. OK stores the options; when
// the stack mode changed, the active database's stack is cleared.
void RunHitListOptionsDialog(shell::AppState& app);

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_HIT_LIST_OPTIONS_H_
