/*
 * Shows the hit list overview in a modal dialog and keeps it in step with its model. Input travels
 * one way: keys, clicks, scroll bars and buttons call the model and do not change the line display
 * themselves. The model answers through ModelChanged, which copies its state into the widgets and
 * has the lines repainted, and the line area then asks the model for each line's text.
 * ModelChanged blocks the widgets' signals, so the copying does not come back as new input.
 */
#include "app/overview_view.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "app/dialog_parts.h"
#include "app/line_list_view.h"
#include "app/text.h"
#include "platform/model.h"
#include "search/overview_dialog.h"

namespace lexora::app {
namespace {

using search::OverviewDialog;

// The line area (1300): the model's lines, shifted left by the horizontal
// scroll; keys and clicks go to the model.
class OverviewLines : public LineListView {
 public:
  // The dialog is both the parent widget and the thing a double-click accepts.
  OverviewLines(OverviewDialog& model, QDialog& dialog)
      : LineListView(70, OverviewDialog::kLines, &dialog),
        model_(model),
        dialog_(dialog) {
    setObjectName("overview_lines");
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  // Translates the model's line into the base class's form on each request; no text is kept here,
  // so a repaint is enough to show a change.
  Line LineAt(int row) override {
    OverviewDialog::Line line = model_.LineAt(row);
    return {
        .blank = line.blank, .current = line.current, .text = ToQt(line.text)};
  }
  int shift() const override { return model_.shift(); }

  void keyPressEvent(QKeyEvent* event) override {
    using Key = OverviewDialog::Key;
    switch (event->key()) {
      case Qt::Key_Up:
        model_.PressKey(Key::kUp);
        break;
      case Qt::Key_Down:
        model_.PressKey(Key::kDown);
        break;
      case Qt::Key_PageUp:
        model_.PressKey(Key::kPageUp);
        break;
      case Qt::Key_PageDown:
        model_.PressKey(Key::kPageDown);
        break;
      case Qt::Key_Home:
        model_.PressKey(Key::kHome);
        break;
      case Qt::Key_End:
        model_.PressKey(Key::kEnd);
        break;
      default:
        // QWidget ignores the key, which passes it on to the dialog; that is how Enter and Escape
        // still work while the lines have the focus.
        QWidget::keyPressEvent(event);
    }
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    setFocus();
    model_.ClickLine(RowAt(static_cast<int>(event->position().y())));
  }

  // The first press of a double-click has already gone through mousePressEvent, so the model knows
  // the clicked line before the dialog is accepted.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) dialog_.accept();
  }

  // The wheel scrolls as the arrow keys do, three lines a notch.
  void wheelEvent(QWheelEvent* event) override {
    // A notch is 120 units, positive when turned away from the user. One such notch at scroll 10
    // asks for 7; at scroll 1 it asks for -2, as no bounds are applied here.
    int notches = event->angleDelta().y() / 120;
    model_.ScrollTo(model_.scroll() - 3L * notches);
  }

 private:
  OverviewDialog& model_;
  QDialog& dialog_;
};

// Owns the dialog and observes the model for as long as it exists; the model has to outlive it.
class OverviewView : public platform::ModelObserver {
 public:
  OverviewView(OverviewDialog& model, QWidget* parent)
      : model_(model), dialog_(parent) {
    dialog_.setWindowTitle(ToQt(model.dialog_name()));
    auto* layout = new QVBoxLayout(&dialog_);

    auto* area = new QGridLayout;
    lines_ = new OverviewLines(model, dialog_);
    vertical_ = new QScrollBar(Qt::Vertical, &dialog_);
    vertical_->setObjectName("overview_vertical");
    // The bar's value is the model's scroll position, counted from 0: with 50 entries it runs from
    // 0 to 49.
    vertical_->setRange(0, static_cast<int>(model.count() - 1));
    vertical_->setPageStep(static_cast<int>(OverviewDialog::kPage));
    horizontal_ = new QScrollBar(Qt::Horizontal, &dialog_);
    horizontal_->setObjectName("overview_horizontal");
    horizontal_->setRange(0, OverviewDialog::kMaxShift);
    horizontal_->setSingleStep(OverviewDialog::kShiftLine);
    horizontal_->setPageStep(OverviewDialog::kShiftPage);
    area->addWidget(lines_, 0, 0);
    area->addWidget(vertical_, 0, 1);
    area->addWidget(horizontal_, 1, 0);
    layout->addLayout(area);

    auto* lower = new QHBoxLayout;
    auto* fields_column = new QVBoxLayout;
    auto* fields_label = new QLabel("&Field(s):", &dialog_);
    fields_ = new QListWidget(&dialog_);
    fields_->setObjectName("overview_fields");
    fields_->setSelectionMode(QAbstractItemView::MultiSelection);
    for (const std::string& choice : model.choices()) {
      fields_->addItem(ToQt(choice));
    }
    // Room for about six rows; longer field lists scroll.
    fields_->setMaximumHeight(fields_->fontMetrics().height() * 6);
    fields_label->setBuddy(fields_);
    fields_column->addWidget(fields_label);
    fields_column->addWidget(fields_);
    lower->addLayout(fields_column, 1);

    auto* side = new QVBoxLayout;
    status_ = new QLabel(&dialog_);
    status_->setObjectName("overview_status");
    auto* mark = new QPushButton("&Mark", &dialog_);
    mark->setObjectName("overview_mark");
    // Without this, the button would become the dialog's default when focused, and Enter would
    // mark instead of pressing OK.
    mark->setAutoDefault(false);
    auto* print = new QPushButton("&Print", &dialog_);
    print->setObjectName("overview_print");
    print->setAutoDefault(false);
    side->addWidget(status_);
    side->addWidget(mark);
    side->addWidget(print);
    side->addStretch();
    side->addWidget(OkCancelButtons(dialog_));
    lower->addLayout(side);
    layout->addLayout(lower);

    // Fills the widgets once all of them exist and before anything is connected or observed, so
    // opening the dialog sends nothing to the model.
    ModelChanged();
    QObject::connect(vertical_, &QScrollBar::valueChanged, &dialog_,
                     [this](int value) { model_.ScrollTo(value); });
    QObject::connect(horizontal_, &QScrollBar::valueChanged, &dialog_,
                     [this](int value) { model_.ShiftTo(value); });
    QObject::connect(mark, &QPushButton::clicked, &dialog_, [this] {
      model_.ToggleMark();
      // The click took the focus; giving it back lets the arrow keys go on moving through the
      // lines.
      lines_->setFocus();
    });
    QObject::connect(print, &QPushButton::clicked, &dialog_, [this] {
      model_.Print();
      lines_->setFocus();
    });
    // The signal does not say which row changed, so the state of each row is sent.
    QObject::connect(fields_, &QListWidget::itemSelectionChanged, &dialog_,
                     [this] {
                       for (int row = 0; row < fields_->count(); ++row) {
                         model_.SetSelected(static_cast<size_t>(row),
                                            fields_->item(row)->isSelected());
                       }
                     });
    model_.set_observer(this);
    lines_->setFocus();
  }
  // Detaches before the members are destroyed, so the model can't notify a view whose widgets are
  // gone.
  ~OverviewView() override { model_.set_observer(nullptr); }

  bool Run() { return dialog_.exec() == QDialog::Accepted; }

  void ModelChanged() override {
    // setValue and setSelected would otherwise emit the signals connected in the constructor and
    // call the model again from within its own notification.
    QSignalBlocker block_vertical(vertical_);
    QSignalBlocker block_horizontal(horizontal_);
    QSignalBlocker block_fields(fields_);
    vertical_->setValue(static_cast<int>(model_.scroll()));
    horizontal_->setValue(model_.shift());
    for (int row = 0; row < fields_->count(); ++row) {
      fields_->item(row)->setSelected(
          model_.selected(static_cast<size_t>(row)));
    }
    status_->setText(ToQt(model_.status()));
    // Only schedules a repaint; the lines are fetched from the model when it happens.
    lines_->update();
  }

 private:
  OverviewDialog& model_;
  QDialog dialog_;
  OverviewLines* lines_ = nullptr;
  QScrollBar* vertical_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
  QListWidget* fields_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace

// The view is local, so the model is observed only while the dialog runs.
bool RunOverview(OverviewDialog& model, QWidget* parent) {
  OverviewView view(model, parent);
  return view.Run();
}

}  // namespace lexora::app
