/*
 * Runs two search dialogs modally and returns whether they were accepted. The first draws a form
 * from a model that places its labels, edit boxes and buttons: typing, focus changes and presses
 * go to the model, and what the model changes by itself comes back to the edits through
 * ModelChanged. The view must therefore be taken off the model before it goes. The second has a
 * fixed layout around a list of names, and copies the model's name and OK state back as the user
 * types, picks or deletes.
 */
#include "app/sulk_views.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "app/dialog_parts.h"
#include "app/text.h"
#include "platform/model.h"
#include "search/sulk_dialog.h"

namespace lexora::app {
namespace {

using search::DialogRect;
using search::SulkDialog;

class SulkView : public platform::ModelObserver {
 public:
  SulkView(SulkDialog& model, QWidget* parent)
      : model_(model), dialog_(parent) {
    dialog_.setWindowTitle(ToQt(model.caption()));
    dialog_.setFont(QFont(SulkDialog::kFontName, SulkDialog::kFontPoints));
    QFontMetrics metrics(dialog_.font());
    // These two sizes are the base of the dialog units, so the font has to be set before they are
    // measured.
    unit_x_ = metrics.averageCharWidth();
    unit_y_ = metrics.height();
    const DialogRect& rect = model.rect();
    dialog_.setFixedSize(X(rect.width), Y(rect.height));
    // A position of 0,0 is taken as none given, and Qt then places the dialog itself.
    if (rect.x != 0 || rect.y != 0) dialog_.move(X(rect.x), Y(rect.y));

    const auto& boxes = model.boxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
      const SulkDialog::Box& box = boxes[i];
      auto* label = new QLabel(ToQt(box.label), &dialog_);
      label->setGeometry(Place(box.label_rect));
      QLineEdit* edit = nullptr;
      if (box.has_edit()) {
        edit = new QLineEdit(ToQt(box.text), &dialog_);
        edit->setObjectName(QString("sulk_box_%1").arg(i));
        edit->setGeometry(Place(box.edit_rect));
        label->setBuddy(edit);
        // textEdited fires for the user's typing alone, so the setText in ModelChanged does not
        // come back here as a new edit.
        QObject::connect(edit, &QLineEdit::textEdited, &dialog_,
                         [this, i](const QString& text) {
                           model_.SetText(i, FromQt(text));
                         });
      }
      // Pushed even when null, so that index i means the same line in edits_ and in the model's
      // boxes.
      edits_.push_back(edit);
    }
    for (const SulkDialog::ButtonPlace& place : model.buttons()) {
      auto* button = new QPushButton(ToQt(place.text), &dialog_);
      button->setObjectName(QString("sulk_button_%1").arg(place.id));
      button->setGeometry(Place(place.rect));
      button->setDefault(place.is_default);
      // Keeps Enter on the model's default button when another one has the focus.
      button->setAutoDefault(false);
      SulkDialog::Button which = place.button;
      QObject::connect(button, &QPushButton::clicked, &dialog_,
                       [this, which] { Press(which); });
    }
    // The box that had the focus last is the one Index... looks up.
    focus_ =
        QObject::connect(qApp, &QApplication::focusChanged, &dialog_,
                         [this](QWidget*, QWidget* now) {
                           for (size_t i = 0; i < edits_.size(); ++i) {
                             // now is null when the focus leaves the application; without the null
                             // test it would match a line that has no edit. A button taking the
                             // focus matches nothing, so the model keeps the last box.
                             if (edits_[i] != nullptr && edits_[i] == now) {
                               model_.Focus(i);
                             }
                           }
                         });
    model_.set_observer(this);
    if (model.focused() < edits_.size() && edits_[model.focused()]) {
      edits_[model.focused()]->setFocus();
    }
  }
  ~SulkView() override {
    // The dialog's widgets give up the focus as they go, after edits_.
    QObject::disconnect(focus_);
    // The model outlives the view and would otherwise go on notifying a destroyed object.
    model_.set_observer(nullptr);
  }

  bool Run() { return dialog_.exec() == QDialog::Accepted; }

  void ModelChanged() override {
    const auto& boxes = model_.boxes();
    for (size_t i = 0; i < boxes.size() && i < edits_.size(); ++i) {
      if (edits_[i] == nullptr) continue;
      QString text = ToQt(boxes[i].text);
      // setText puts the caret at the end and drops the selection, so an edit that already shows
      // the text is left alone.
      if (edits_[i]->text() != text) edits_[i]->setText(text);
    }
    size_t focused = model_.focused();
    if (model_.text_selected() && focused < edits_.size() &&
        edits_[focused] != nullptr) {
      edits_[focused]->setFocus();
      edits_[focused]->selectAll();
    }
  }

 private:
  // A horizontal unit is a quarter of the average character width, a vertical one an eighth of the
  // font's height: with 6 and 13, 40 units across give 60 pixels and 16 down give 26. Multiplying
  // first keeps the fraction until the last division.
  int X(int units) const { return units * unit_x_ / 4; }
  int Y(int units) const { return units * unit_y_ / 8; }
  QRect Place(const DialogRect& r) const {
    return QRect(X(r.x), Y(r.y), X(r.width), Y(r.height));
  }

  void Press(SulkDialog::Button button) {
    switch (model_.Press(button)) {
      case SulkDialog::Outcome::kSearch:
        dialog_.accept();
        break;
      case SulkDialog::Outcome::kCancel:
        dialog_.reject();
        break;
      case SulkDialog::Outcome::kStay:
        break;
    }
  }

  SulkDialog& model_;
  QDialog dialog_;
  int unit_x_ = 6;
  int unit_y_ = 13;
  std::vector<QLineEdit*> edits_;  // null for a line of text alone
  QMetaObject::Connection focus_;
};

}  // namespace

bool RunSulk(SulkDialog& model, QWidget* parent) {
  SulkView view(model, parent);
  return view.Run();
}

bool RunSaveRecall(search::SaveRecallDialog& model, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(&dialog);
  auto* name = new QLineEdit(ToQt(model.name()), &dialog);
  name->setObjectName("save_recall_name");
  auto* label = new QLabel("&Name:", &dialog);
  label->setBuddy(name);
  layout->addWidget(label);
  layout->addWidget(name);
  auto* names = new QListWidget(&dialog);
  names->setObjectName("save_recall_names");
  layout->addWidget(names);
  auto* lower = new QHBoxLayout;
  auto* remove = new QPushButton("&Delete", &dialog);
  remove->setObjectName("save_recall_delete");
  // An auto-default Delete could become the button that Enter presses in the name box.
  remove->setAutoDefault(false);
  lower->addWidget(remove);
  QDialogButtonBox* buttons = OkCancelButtons(dialog);
  lower->addWidget(buttons);
  layout->addLayout(lower);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);

  auto refresh = [&] {
    // Rebuilding the list must not look like the user picking a name.
    QSignalBlocker block(names);
    names->clear();
    for (const std::string& n : model.names()) names->addItem(ToQt(n));
    if (name->text() != ToQt(model.name())) name->setText(ToQt(model.name()));
    ok->setEnabled(model.ok_enabled());
  };
  refresh();
  QObject::connect(name, &QLineEdit::textEdited, &dialog,
                   [&](const QString& text) {
                     model.SetName(FromQt(text));
                     ok->setEnabled(model.ok_enabled());
                   });
  // A name is picked by selecting it, not by the list's focus coming to
  // rest on a line.
  QObject::connect(names, &QListWidget::itemSelectionChanged, &dialog, [&] {
    QList<QListWidgetItem*> picked = names->selectedItems();
    // The signal also comes when the selection is cleared, with no row to pick.
    if (picked.isEmpty()) return;
    model.Pick(static_cast<size_t>(names->row(picked.front())));
    name->setText(ToQt(model.name()));
    ok->setEnabled(model.ok_enabled());
  });
  QObject::connect(names, &QListWidget::itemDoubleClicked, &dialog, [&] {
    if (model.ok_enabled()) dialog.accept();
  });
  QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
    model.Delete();
    refresh();
  });
  name->setFocus();
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace lexora::app
