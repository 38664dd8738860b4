/*
 * Puts the search form's model on screen and passes the person's actions to it. Actions travel one
 * way, from widget signals to model calls; the state comes back through ModelChanged, which
 * redraws all the parts from the model. The handlers listen to signals that only the person's
 * actions raise, so a redraw does not feed back into the model. The view registers itself as the
 * model's observer for as long as it exists.
 */
#include "app/search_form_view.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialog_parts.h"
#include "app/index_panel_view.h"
#include "app/text.h"
#include "platform/model.h"
#include "search/search_form.h"

namespace lexora::app {
namespace {

using search::SearchFormDialog;

// The dialog is a member and owns the widgets, so the raw pointers below stay good for the view's
// lifetime. The model is held by reference and must outlive the view, whose destructor still calls
// it.
class SearchFormView : public platform::ModelObserver {
 public:
  SearchFormView(SearchFormDialog& model, QWidget* parent)
      : model_(model), dialog_(parent) {
    dialog_.setWindowTitle(ToQt(model.caption()));
    auto* layout = new QVBoxLayout(&dialog_);
    auto* where = new QLabel("&Find Records Where:", &dialog_);
    layout->addWidget(where);
    fields_ = ListOf(model.field_choices(), &dialog_);
    where->setBuddy(fields_);
    fields_->setObjectName("search_form_fields");
    operators_ = new QComboBox(&dialog_);
    operators_->setObjectName("search_form_operators");
    value_ = new QLineEdit(&dialog_);
    value_->setObjectName("search_form_value");
    value_->setMaxLength(static_cast<int>(SearchFormDialog::kMaxValue));
    QFont font = fields_->font();
    font.setPixelSize(SearchFormDialog::kUpperFontPixels);
    font.setBold(SearchFormDialog::kUpperFontBold);
    for (QWidget* upper :
         {static_cast<QWidget*>(fields_), static_cast<QWidget*>(operators_),
          static_cast<QWidget*>(value_)}) {
      // The width is measured with the same large font, so that 36 average characters fit whatever
      // size the model asks for.
      upper->setFont(font);
      upper->setMinimumWidth(QFontMetrics(font).averageCharWidth() * 36);
      layout->addWidget(upper);
    }
    panel_ = new IndexPanelView(model.panel(), &dialog_);
    layout->addWidget(panel_);

    QDialogButtonBox* buttons = OkCancelButtons(dialog_);
    ok_ = buttons->button(QDialogButtonBox::Ok);
    auto* find_all =
        buttons->addButton("Find &All Records", QDialogButtonBox::ActionRole);
    find_all->setObjectName("search_form_find_all");
    layout->addWidget(buttons);

    // Fills the phrase list, the value and OK's state for the first time; until this call the
    // phrase list is empty.
    ModelChanged();
    // The focus moves on to the value box, so the person can pick a field and type at once.
    QObject::connect(fields_, &QComboBox::activated, &dialog_, [this](int i) {
      model_.ChooseField(static_cast<size_t>(i));
      value_->setFocus();
    });
    QObject::connect(
        operators_, &QComboBox::activated, &dialog_,
        [this](int i) { model_.ChooseOperator(static_cast<size_t>(i)); });
    // Only what the person types moves the index and completes.
    QObject::connect(
        value_, &QLineEdit::textEdited, &dialog_,
        [this](const QString& text) { model_.TypeValue(FromQt(text)); });
    // A button with the action role does not close the dialog by itself, so it is accepted here.
    // Run then returns true just as for OK, and only the model knows which of the two was chosen.
    QObject::connect(find_all, &QPushButton::clicked, &dialog_, [this] {
      model_.ChooseFindAll();
      dialog_.accept();
    });
    panel_->set_clicked([this](int row) {
      model_.ClickLine(row);
      value_->setFocus();
    });
    // Registered last, when every widget that ModelChanged touches exists.
    model_.set_observer(this);
    value_->setFocus();
  }
  // Without this the model would keep a pointer to a destroyed view and call it at its next
  // change.
  ~SearchFormView() override { model_.set_observer(nullptr); }

  bool Run() { return dialog_.exec() == QDialog::Accepted; }

  // Redraws everything from the model, whatever changed, so it can be called at any time and any
  // number of times.
  void ModelChanged() override {
    QSignalBlocker block_fields(fields_);
    QSignalBlocker block_operators(operators_);
    fields_->setCurrentIndex(static_cast<int>(model_.field_choice()));
    std::vector<std::string> texts = model_.OperatorTexts();
    // The phrases are replaced only when they differ. Lists of unequal length skip the comparison;
    // two lists of two that differ only in the second phrase are found at i = 1.
    bool refill = operators_->count() != static_cast<int>(texts.size());
    for (int i = 0; !refill && i < operators_->count(); ++i) {
      refill = operators_->itemText(i) != ToQt(texts[static_cast<size_t>(i)]);
    }
    if (refill) {
      operators_->clear();
      for (const std::string& text : texts) operators_->addItem(ToQt(text));
    }
    // Set after the refill, because clearing the list loses its current row.
    operators_->setCurrentIndex(static_cast<int>(model_.operator_choice()));
    value_->setVisible(model_.value_shown());
    QString value = ToQt(model_.value());
    // Setting the text moves the cursor to the end and drops the selection, so a text that already
    // matches is left alone.
    if (value_->text() != value) value_->setText(value);
    int start = static_cast<int>(model_.selection_start());
    // Selects the tail of the value, so that the next key typed replaces it. With the value
    // "library" and a start of 2, the five letters "brary" are selected. A start at the end of the
    // text leaves the selection as it is.
    if (start < value.size()) {
      value_->setSelection(start, static_cast<int>(value.size()) - start);
    }
    ok_->setEnabled(model_.ok_enabled());
    panel_->Refresh();
  }

 private:
  SearchFormDialog& model_;
  QDialog dialog_;
  QComboBox* fields_ = nullptr;
  QComboBox* operators_ = nullptr;
  QLineEdit* value_ = nullptr;
  IndexPanelView* panel_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace

bool RunSearchForm(SearchFormDialog& model, QWidget* parent) {
  SearchFormView view(model, parent);
  return view.Run();
}

}  // namespace lexora::app
