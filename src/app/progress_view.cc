/*
 * Shows a long operation's text with a Stop button, following the model it observes for as long as
 * the dialog lives.
 */
#include "app/progress_view.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/text.h"
#include "shell/app_state.h"
#include "shell/progress.h"

namespace lexora::app {

ProgressView::ProgressView(shell::AppState& app, shell::ProgressModel& model,
                           QWidget* parent)
    : QDialog(parent), app_(app), model_(model) {
  setWindowTitle(ToQt(model.caption()));
  setModal(false);
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(this);
  text_->setMinimumWidth(fontMetrics().averageCharWidth() * 40);
  layout->addWidget(text_);
  stop_ = new QPushButton(tr("Stop"), this);
  stop_->setDefault(true);
  layout->addWidget(stop_, 0, Qt::AlignHCenter);
  connect(stop_, &QPushButton::clicked, this, [this] { reject(); });
  model_.set_observer(this);
  // Fills the label and sets the button now, so the dialog does not open blank while waiting for
  // the model's next change.
  ModelChanged();
}

// The model must outlive the dialog; dropping the observer keeps it from calling a view that is
// gone.
ProgressView::~ProgressView() { model_.set_observer(nullptr); }

void ProgressView::ModelChanged() {
  text_->setText(ToQt(model_.shown_text()));
  stop_->setEnabled(!model_.stop_confirmed());
}

void ProgressView::reject() {
  // The question is the model's; the dialog stays until the operation ends.
  shell::PressStop(app_);
}

}  // namespace lexora::app
