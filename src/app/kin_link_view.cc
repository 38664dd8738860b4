/*
 * Shows a KinLinkModel as a modeless dialog with two pairs of radio buttons and a name box.
 * Changes by the person go to the model, and ModelChanged sets the choices, the name and what is
 * enabled from it, for the first time at the end of the constructor. OK and Cancel do not end the
 * dialog themselves but call the records functions with the app state.
 */
#include "app/kin_link_view.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "records/kin_dialogs.h"
#include "records/names.h"

namespace lexora::app {

KinLinkView::KinLinkView(shell::AppState& app, records::KinLinkModel& model,
                         QWidget* frame)
    : QDialog(frame, Qt::Tool), app_(app), model_(model), frame_(frame) {
  setWindowTitle(QString::fromLatin1(model.caption()));
  setModal(false);
  auto* prompt = new QLabel(QString::fromLatin1(model.prompt()), this);
  prompt->setWordWrap(true);

  current_record_ =
      new QRadioButton(QString::fromLatin1(model.current_record_label()), this);
  hit_list_ =
      new QRadioButton(QString::fromLatin1(model.hit_list_label()), this);
  // Radio buttons with the same parent exclude each other unless they are grouped. Without the two
  // groups, choosing a way of naming would clear the choice of records above it.
  auto* which = new QButtonGroup(this);
  which->addButton(current_record_);
  which->addButton(hit_list_);
  unique_names_ =
      new QRadioButton(QString::fromLatin1(model.unique_names_label()), this);
  common_name_ =
      new QRadioButton(QString::fromLatin1(model.common_name_label()), this);
  auto* naming = new QButtonGroup(this);
  naming->addButton(unique_names_);
  naming->addButton(common_name_);
  name_ = new QLineEdit(this);
  name_->setMaxLength(static_cast<int>(records::kMaxNameLength));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(prompt);
  layout->addWidget(current_record_);
  layout->addWidget(hit_list_);
  auto* names = new QVBoxLayout;
  names->setContentsMargins(24, 0, 0, 0);
  names->addWidget(unique_names_);
  names->addWidget(common_name_);
  names->addWidget(name_);
  layout->addLayout(names);
  layout->addWidget(OkCancelButtons(*this));

  // One button of each pair is enough, as toggled also comes, with false, when the other one is
  // chosen.
  connect(hit_list_, &QRadioButton::toggled, this,
          [this](bool on) { model_.SetAllHitList(on); });
  connect(unique_names_, &QRadioButton::toggled, this,
          [this](bool on) { model_.SetUniqueNames(on); });
  connect(name_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetCommonName(FromQt(text)); });
  model_.set_observer(this);
  ModelChanged();
}

void KinLinkView::ModelChanged() {
  // Checking a button here would otherwise send toggled and write back to the model. The groups
  // still clear the other button of a pair while signals are blocked. name_ needs no blocker, as
  // setText does not send textEdited.
  const QSignalBlocker block_current(current_record_);
  const QSignalBlocker block_hits(hit_list_);
  const QSignalBlocker block_unique(unique_names_);
  const QSignalBlocker block_common(common_name_);
  (model_.all_hit_list() ? hit_list_ : current_record_)->setChecked(true);
  (model_.unique_names() ? unique_names_ : common_name_)->setChecked(true);
  unique_names_->setEnabled(model_.naming_enabled());
  common_name_->setEnabled(model_.naming_enabled());
  name_->setEnabled(model_.common_name_enabled());
  QString name = ToQt(model_.common_name());
  if (name_->text() != name) name_->setText(name);
}

void KinLinkView::PlaceAtLowerRight() {
  adjustSize();
  if (frame_ == nullptr) return;
  QRect corner = frame_->frameGeometry();
  // QRect::right() is the last column inside the frame, hence the + 1: a frame 1000 wide at 0 has
  // right 999, and a dialog 300 wide goes to 700 and covers 700 to 999.
  move(corner.right() - frameGeometry().width() + 1,
       corner.bottom() - frameGeometry().height() + 1);
}

// Both end in the dialog's functions, which close the window through the
// Ui when the dialog is done; a common name that is not a name keeps it.
void KinLinkView::accept() { records::AcceptKinLinkDialog(app_); }

// Escape and the window's close button come here too, as QDialog sends both to reject().
void KinLinkView::reject() { records::CloseKinLinkDialog(app_); }

}  // namespace lexora::app
