#ifndef LEXORA_APP_RANGE_CHOICE_GROUP_H_
#define LEXORA_APP_RANGE_CHOICE_GROUP_H_

#include <QString>
#include <functional>
#include <span>

class QButtonGroup;
class QGroupBox;
class QSpinBox;
class QWidget;

namespace lexora::app {

// One radio button of the group: the choice's number and its text.
struct RangeChoice {
  int id;
  const char* text;
};

// The group that says which records a dialog works on (the current one,
// the hit list, all, a range of the hit list): one radio button a choice,
// and beside the last of them the From and To boxes of the range. The
// export and print dialogs share it; their models answer the same
// questions (what, from, to, range_enabled) and take the same changes.
class RangeChoiceGroup {
 public:
  RangeChoiceGroup(const QString& title, std::span<const RangeChoice> choices,
                   const QString& from_label, const QString& to_label,
                   QWidget* parent);

  // The group, to place in the dialog.
  QWidget* box() const;

  // Shows the model's choice and range and hands every change back to it;
  // after a change of choice, `changed` runs (the dialog enables what the
  // new choice allows).
  template <typename Model>
  void Bind(Model& model, std::function<void()> changed) {
    Bind(
        model.what(), model.from(), model.to(),
        [&model, changed](int id) {
          model.SetWhat(id);
          changed();
        },
        [&model](int value) { model.SetFrom(value); },
        [&model](int value) { model.SetTo(value); });
  }

  // The range boxes take input only while the range is chosen.
  void SetRangeEnabled(bool enabled);

 private:
  void Bind(int what, long from, long to, std::function<void(int)> set_what,
            std::function<void(int)> set_from, std::function<void(int)> set_to);

  QGroupBox* box_;
  QButtonGroup* choices_;
  QSpinBox* from_;
  QSpinBox* to_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_RANGE_CHOICE_GROUP_H_
