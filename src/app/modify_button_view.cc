/*
 * Shows a toolbar button's picture, commands and description for editing and sends each change to
 * the model as it is made. The constructor fills the widgets from the model first and connects
 * their signals last, so the filling never reports back as an edit. After that the widgets lead
 * and the model follows, except in ChooseCommand, where the model changes the commands and the
 * edit is reloaded from it.
 */
#include "app/modify_button_view.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/button_bar_view.h"
#include "app/dialog_parts.h"
#include "app/text.h"
#include "automation/bar_picture.h"
#include "automation/modify_button_dialog.h"

namespace lexora::app {
namespace {

// Side in pixels of one picture tile; the list's icon size, grid step (34) and item size (32) are
// derived from it.
constexpr int kCell = 30;

// One half of a picture on a background of its own.
QPixmap Tile(const QImage& picture, bool pressed, const QColor& background) {
  // The picture holds two square states side by side: the raised one starts at x 0, the pressed
  // one at x `side`.
  const int side = automation::kBarButtonSide;
  QPixmap tile(kCell, kCell);
  tile.fill(background);
  QPainter painter(&tile);
  // Centres the square in the tile; a side of 24 would start at (30 - 24) / 2 = 3.
  int at = (kCell - side) / 2;
  painter.drawImage(QPoint(at, at), picture,
                    QRect(pressed ? side : 0, 0, side, side));
  return tile;
}

// A text edit that tells the model every change of its text and caret,
// cut to the model's limit.
QPlainTextEdit* TextEdit(const std::string& text, QWidget* parent) {
  auto* edit = new QPlainTextEdit(ToQt(text), parent);
  // Tab moves on to the next control instead of typing a tab character into the text.
  edit->setTabChangesFocus(true);
  // Three lines of text plus 12 pixels for the surroundings; a line spacing of 16 gives 60.
  edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 3 + 12);
  return edit;
}

}  // namespace

ModifyButtonView::ModifyButtonView(automation::ModifyButtonModel& model,
                                   QWidget* parent)
    : QDialog(parent), model_(model) {
  setWindowTitle(ToQt(model.dialog_name()));
  auto* layout = new QVBoxLayout(this);

  pictures_ = new QListWidget(this);
  pictures_->setViewMode(QListView::IconMode);
  pictures_->setFlow(QListView::LeftToRight);
  pictures_->setWrapping(true);
  pictures_->setResizeMode(QListView::Adjust);
  pictures_->setMovement(QListView::Static);
  pictures_->setIconSize(QSize(kCell, kCell));
  pictures_->setSpacing(1);
  pictures_->setGridSize(QSize(kCell + 4, kCell + 4));
  // Four rows of pictures in sight, sixteen to a row; the rest scroll.
  pictures_->setMinimumWidth(
      16 * (kCell + 4) + 2 * pictures_->frameWidth() +
      pictures_->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  pictures_->setFixedHeight(4 * (kCell + 4) + 2 * pictures_->frameWidth());
  pictures_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The selected picture is shown sunk on its own dark grey.
  QPalette palette = pictures_->palette();
  palette.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
  palette.setColor(QPalette::Highlight, QColor(0x80, 0x80, 0x80));
  pictures_->setPalette(palette);
  // Rows are added in the order of model.pictures(), so a row is an index into that list. The
  // model's selection is such an index too, not the picture number shown in the tooltip.
  for (int number : model.pictures()) {
    QImage picture = ToImage(automation::LoadBarPicture(model.app(), number));
    QIcon icon;
    icon.addPixmap(Tile(picture, false, QColor(0xC0, 0xC0, 0xC0)),
                   QIcon::Normal);
    icon.addPixmap(Tile(picture, true, QColor(0x80, 0x80, 0x80)),
                   QIcon::Selected);
    // Giving the list as parent appends the item and hands it over to the list.
    auto* item = new QListWidgetItem(icon, QString(), pictures_);
    item->setToolTip(QString::number(number));
    item->setSizeHint(QSize(kCell + 2, kCell + 2));
  }
  // A negative index means that no picture is selected, and the list then opens without a current
  // row.
  if (model.selected_picture() >= 0) {
    pictures_->setCurrentRow(model.selected_picture());
    pictures_->scrollToItem(pictures_->currentItem());
  }
  auto* picture_label = new QLabel(tr("&Picture:"), this);
  picture_label->setBuddy(pictures_);
  layout->addWidget(picture_label);
  layout->addWidget(pictures_);

  auto* grid = new QGridLayout;
  commands_ = TextEdit(model.commands(), this);
  description_ = TextEdit(model.description(), this);
  auto* commands_label = new QLabel(tr("&Commands:"), this);
  commands_label->setBuddy(commands_);
  auto* description_label = new QLabel(tr("&Description:"), this);
  description_label->setBuddy(description_);
  choose_ = new QPushButton(tr("C&hoose..."), this);
  grid->addWidget(commands_label, 0, 0, Qt::AlignTop);
  grid->addWidget(commands_, 0, 1);
  grid->addWidget(choose_, 0, 2, Qt::AlignTop);
  grid->addWidget(description_label, 1, 0, Qt::AlignTop);
  grid->addWidget(description_, 1, 1);
  layout->addLayout(grid);

  auto* foot = new QHBoxLayout;
  delete_ = new QPushButton(tr("De&lete Button"), this);
  delete_->setEnabled(model.can_delete());
  foot->addWidget(delete_);
  foot->addStretch(1);
  foot->addWidget(OkCancelButtons(*this));
  layout->addLayout(foot);

  connect(pictures_, &QListWidget::currentRowChanged, this,
          [this](int row) { model_.SelectPicture(row); });
  // The text goes first and the caret after it, so that the caret the model ends up with belongs
  // to the new text.
  connect(commands_, &QPlainTextEdit::textChanged, this, [this] {
    model_.SetCommands(FromQt(commands_->toPlainText()));
    model_.SetCommandsCaret(
        static_cast<size_t>(commands_->textCursor().position()));
  });
  connect(commands_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    model_.SetCommandsCaret(
        static_cast<size_t>(commands_->textCursor().position()));
  });
  connect(description_, &QPlainTextEdit::textChanged, this, [this] {
    model_.SetDescription(FromQt(description_->toPlainText()));
  });
  connect(choose_, &QPushButton::clicked, this, [this] { ChooseCommand(); });
  // Leaves through reject(), so exec() does not return Accepted after a deletion, and a caller
  // can't take it for OK.
  connect(delete_, &QPushButton::clicked, this, [this] {
    model_.DeleteButton();
    reject();
  });
  commands_->setFocus();
}

// Lets the model run its command choice; when that returns false the edit stays untouched.
void ModifyButtonView::ChooseCommand() {
  if (!model_.ChooseCommand()) return;
  // setPlainText puts the caret at 0. With signals on, the handlers would send that 0 to the model
  // before commands_caret() is read below, and the caret the model chose would be lost.
  QSignalBlocker blocker(commands_);
  commands_->setPlainText(ToQt(model_.commands()));
  QTextCursor cursor = commands_->textCursor();
  cursor.setPosition(static_cast<int>(model_.commands_caret()));
  // textCursor() returned a copy, so the moved cursor has to be set back to take effect.
  commands_->setTextCursor(cursor);
  commands_->setFocus();
}

}  // namespace lexora::app
