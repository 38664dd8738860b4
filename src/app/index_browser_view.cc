/*
 * Runs the index browser modally, with an edit box above an IndexPanelView, both showing one
 * IndexBrowserDialog model. Typed text and line clicks go to the model, and ModelChanged brings
 * the box and the panel up to date with it. The view is the model's observer only for the time of
 * one RunIndexBrowser call.
 */
#include "app/index_browser_view.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/index_panel_view.h"
#include "app/text.h"
#include "platform/model.h"
#include "search/index_browser.h"

namespace lexora::app {
namespace {

class IndexBrowserView : public platform::ModelObserver {
 public:
  IndexBrowserView(search::IndexBrowserDialog& model, QWidget* parent)
      : model_(model), dialog_(parent) {
    dialog_.setWindowTitle(ToQt(model.dialog_name()));
    auto* layout = new QVBoxLayout(&dialog_);
    edit_ = new QLineEdit(ToQt(model.text()), &dialog_);
    edit_->setObjectName("index_browser_text");
    edit_->setMaxLength(static_cast<int>(search::IndexBrowserDialog::kMaxText));
    layout->addWidget(edit_);
    panel_ = new IndexPanelView(model.panel(), &dialog_);
    layout->addWidget(panel_);
    layout->addWidget(OkCancelButtons(dialog_));
    // Only what the person types moves the index, not what a click put in.
    QObject::connect(
        edit_, &QLineEdit::textEdited, &dialog_,
        [this](const QString& text) { model_.TypeText(FromQt(text)); });
    panel_->set_clicked([this](int row) { model_.ClickLine(row); });
    // The first press of a double-click has already gone through ClickLine, so the model knows the
    // line before the dialog ends.
    panel_->set_double_clicked([this] { dialog_.accept(); });
    model_.set_observer(this);
    edit_->selectAll();
    edit_->setFocus();
  }
  // The model outlives this view, so it must let go of it before the widgets are destroyed.
  ~IndexBrowserView() override { model_.set_observer(nullptr); }

  bool Run() { return dialog_.exec() == QDialog::Accepted; }

  void ModelChanged() override {
    QString text = ToQt(model_.text());
    // setText moves the cursor to the end, so equal text is left alone and typing in the middle of
    // a word is not disturbed.
    if (edit_->text() != text) edit_->setText(text);
    if (model_.text_selected()) {
      edit_->selectAll();
      edit_->setFocus();
    }
    panel_->Refresh();
  }

 private:
  search::IndexBrowserDialog& model_;
  QDialog dialog_;
  QLineEdit* edit_ = nullptr;
  IndexPanelView* panel_ = nullptr;
};

}  // namespace

bool RunIndexBrowser(search::IndexBrowserDialog& model, QWidget* parent) {
  IndexBrowserView view(model, parent);
  return view.Run();
}

}  // namespace lexora::app
