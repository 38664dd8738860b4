#ifndef LEXORA_APP_KIN_LINK_VIEW_H_
#define LEXORA_APP_KIN_LINK_VIEW_H_

#include <QDialog>

#include "platform/model.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lexora::shell {
struct AppState;
}
namespace lexora::records {
class KinLinkModel;
}

namespace lexora::app {

// Adopt Child Record(s) and Imprint Parent Record(s): a modeless dialog at
// the lower right corner of the frame that stays up while the person moves
// to the records to link. OK and Cancel go to the dialog's own functions,
// which close it (through the Ui) when they are done with it; the Ui
// detaches the view from its model before the model goes.
class KinLinkView : public QDialog, public platform::ModelObserver {
 public:
  KinLinkView(shell::AppState& app, records::KinLinkModel& model,
              QWidget* frame);

  void ModelChanged() override;
  // Puts the dialog's lower right corner on the frame's.
  void PlaceAtLowerRight();

 protected:
  void accept() override;
  void reject() override;

 private:
  shell::AppState& app_;
  records::KinLinkModel& model_;
  QWidget* frame_;
  QRadioButton* current_record_;
  QRadioButton* hit_list_;
  QRadioButton* unique_names_;
  QRadioButton* common_name_;
  QLineEdit* name_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_KIN_LINK_VIEW_H_
