/*
 * Builds a group box of radio buttons with two number boxes beside the last button, and ties them
 * to a model through plain callbacks. The constructor makes the widgets, then Bind shows the
 * model's values and starts sending changes back. Qt's parent chain owns the widgets, so the
 * pointers held here are good only while the box lives.
 */
#include "app/range_choice_group.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <utility>

namespace lexora::app {

RangeChoiceGroup::RangeChoiceGroup(const QString& title,
                                   std::span<const RangeChoice> choices,
                                   const QString& from_label,
                                   const QString& to_label, QWidget* parent)
    : box_(new QGroupBox(title, parent)),
      choices_(new QButtonGroup(box_)),
      from_(nullptr),
      to_(nullptr) {
  auto* grid = new QGridLayout(box_);
  int row = 0;
  for (const RangeChoice& choice : choices) {
    auto* button = new QRadioButton(QString::fromLatin1(choice.text), box_);
    choices_->addButton(button, choice.id);
    grid->addWidget(button, row++, 0);
  }
  from_ = new QSpinBox(box_);
  to_ = new QSpinBox(box_);
  // A spin box starts out limited to 0 to 99, so without this a larger record number would be cut
  // to 99 when shown.
  for (QSpinBox* spin : {from_, to_}) spin->setRange(1, 0x7FFFFFFF);
  auto* range = new QHBoxLayout;
  const std::pair<QString, QSpinBox*> kRange[] = {{from_label, from_},
                                                  {to_label, to_}};
  for (const auto& [text, spin] : kRange) {
    auto* label = new QLabel(text, box_);
    label->setBuddy(spin);
    range->addWidget(label);
    range->addWidget(spin);
  }
  // Here row is one past the last button: with four choices it is 4, and the range goes in row 3.
  // This needs at least one choice.
  grid->addLayout(range, row - 1, 1);
}

QWidget* RangeChoiceGroup::box() const { return box_; }

void RangeChoiceGroup::SetRangeEnabled(bool enabled) {
  from_->setEnabled(enabled);
  to_->setEnabled(enabled);
}

// Call this once for each group, since a second call would connect the callbacks again and send
// each change twice. The callbacks stay connected until the box is destroyed, so what they refer
// to must live that long.
void RangeChoiceGroup::Bind(int what, long from, long to,
                            std::function<void(int)> set_what,
                            std::function<void(int)> set_from,
                            std::function<void(int)> set_to) {
  // The model's values are shown before any change is sent back, so that
  // showing them changes nothing.
  if (QAbstractButton* button = choices_->button(what)) {
    button->setChecked(true);
  }
  from_->setValue(static_cast<int>(from));
  to_->setValue(static_cast<int>(to));
  QObject::connect(choices_, &QButtonGroup::idClicked, box_,
                   std::move(set_what));
  QObject::connect(from_, &QSpinBox::valueChanged, box_, std::move(set_from));
  QObject::connect(to_, &QSpinBox::valueChanged, box_, std::move(set_to));
}

}  // namespace lexora::app
