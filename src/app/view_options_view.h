#ifndef LEXORA_APP_VIEW_OPTIONS_VIEW_H_
#define LEXORA_APP_VIEW_OPTIONS_VIEW_H_

#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace lexora::shell {
struct AppState;
}
namespace lexora::program {
class ViewOptionsModel;
}

namespace lexora::app {

// The View Options dialog: check boxes of the display options, the units,
// the hit colours (with the desktop's colour dialog), the mouse-button
// commands, the source view and field bar of the active database, the
// name format. Every change goes into the model; OK ends it for the
// command to apply.
class ViewOptionsView : public QDialog {
 public:
  ViewOptionsView(shell::AppState& app, program::ViewOptionsModel& model,
                  QWidget* parent);

  // For the view tests.
  QCheckBox* Box(uint32_t bit) const;
  QScrollBar* field_bar() const { return field_bar_; }
  QLabel* field_bar_percent() const { return field_bar_percent_; }

 private:
  void ChooseColor(uint32_t* color, const QString& title);
  void EditMouseCommands();

  shell::AppState& app_;
  program::ViewOptionsModel& model_;
  std::vector<std::pair<uint32_t, QCheckBox*>> boxes_;
  QScrollBar* field_bar_;
  QLabel* field_bar_percent_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_VIEW_OPTIONS_VIEW_H_
