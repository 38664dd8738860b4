#include "app/database_view.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <algorithm>

#include "app/qt_font_metrics.h"
#include "app/text.h"
#include "editor/field_editor.h"
#include "engine/database_state.h"
#include "program/database_windows.h"
#include "records/record_view_lines.h"
#include "records/record_view_state.h"
#include "shell/app_state.h"
#include "shell/windows/database_window.h"
#include "shell/windows/frame_model.h"

namespace lexora::app {

// The field-name column, its divider and the place of the editors.
class FieldArea : public QWidget {
 public:
  explicit FieldArea(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
  }

  int column = 0;
  std::vector<std::pair<int, QString>> names;  // y of each shown name

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QRect bar(0, 0, column, height());
    painter.fillRect(bar, palette().color(QPalette::Button));
    painter.setPen(palette().color(QPalette::ButtonText));
    const int inset = records::kEditorInset;
    for (const auto& [y, name] : names) {
      QRect place(inset, y,
                  std::max(0, column - records::kDividerWidth - 2 * inset),
                  fontMetrics().height());
      painter.drawText(
          place, Qt::AlignLeft | Qt::AlignVCenter,
          fontMetrics().elidedText(name, Qt::ElideRight, place.width()));
    }
    painter.fillRect(QRect(column - records::kDividerWidth, 0,
                           records::kDividerWidth, height()),
                     palette().color(QPalette::Mid));
  }
};

namespace {

// The text an editor holds, as a Qt text: CR LF as one line end, soft line
// ends (which only the editor sees) left out.
QString EditorText(const std::string& text) {
  std::string shown;
  shown.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      shown += '\n';
    } else if (text[i] != 0x0E) {
      shown += text[i];
    }
  }
  return ToQt(shown);
}

}  // namespace

DatabaseView::DatabaseView(shell::AppState& app, shell::WindowId id)
    : app_(app), id_(id) {
  area_ = new FieldArea(this);
  setWidget(area_);
  setWidgetResizable(false);
  setFrameShape(QFrame::NoFrame);
  if (shell::DatabaseWindow* window = app_.frame.Find(id_)) {
    window->database().record_view.observer = this;
  }
}

DatabaseView::~DatabaseView() {
  if (shell::DatabaseWindow* window = app_.frame.Find(id_)) {
    if (window->database().record_view.observer == this) {
      window->database().record_view.observer = nullptr;
    }
  }
}

void DatabaseView::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  shell::DatabaseWindow* window = app_.frame.Find(id_);
  if (window == nullptr) return;
  QSize inside = viewport()->size();
  program::ResizeDatabaseWindow(app_, *window,
                                shell::Size{inside.width(), inside.height()});
  Sync();
}

void DatabaseView::Sync() {
  shell::DatabaseWindow* window = app_.frame.Find(id_);
  if (window == nullptr) return;
  engine::DatabaseState& db = window->database();
  const auto& fields = db.current_record.fields;
  const auto& rects = db.record_view.editor_rects;

  while (editors_.size() > fields.size()) {
    delete editors_.back();
    editors_.pop_back();
  }
  while (editors_.size() < fields.size()) {
    auto* editor = new QPlainTextEdit(area_);
    editor->setReadOnly(true);
    editor->setFrameShape(QFrame::NoFrame);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor->document()->setDocumentMargin(records::kEditorInset - 1);
    editors_.push_back(editor);
  }

  area_->column = db.header.field_bar_width;
  area_->names.clear();
  int right = area_->column;
  int bottom = 0;
  for (size_t i = 0; i < fields.size(); ++i) {
    QPlainTextEdit* editor = editors_[i];
    shell::Rect rect = i < rects.size() ? rects[i] : shell::Rect{};
    if (rect.width == 0 && rect.height == 0) {
      editor->hide();
      continue;
    }
    QFont font = ToQtFont(records::EditorFont(app_, fields[i]));
    if (editor->font() != font) editor->setFont(font);
    QString text = EditorText(fields[i].ShownText());
    if (editor->toPlainText() != text) editor->setPlainText(text);
    // The model wraps wrapped fields to the width it gave; the others keep
    // their lines.
    editor->setLineWrapMode(fields[i].editor->wrap_width() > 0
                                ? QPlainTextEdit::WidgetWidth
                                : QPlainTextEdit::NoWrap);
    int width = std::max(rect.width + 2 * records::kEditorInset, 40);
    editor->setGeometry(rect.x, rect.y, width, rect.height + 2);
    editor->show();
    area_->names.emplace_back(rect.y, ToQt(fields[i].def.name));
    right = std::max(right, rect.x + width);
    bottom = std::max(bottom, rect.y + rect.height + records::kFieldGap);
  }
  area_->resize(std::max(right, viewport()->width()),
                std::max(bottom, viewport()->height()));
  area_->update();
}

std::vector<QString> DatabaseView::FieldNames() const {
  std::vector<QString> names;
  for (const auto& [y, name] : area_->names) names.push_back(name);
  return names;
}

std::vector<QString> DatabaseView::FieldTexts() const {
  std::vector<QString> texts;
  for (QPlainTextEdit* editor : editors_) {
    if (!editor->isHidden()) texts.push_back(editor->toPlainText());
  }
  return texts;
}

}  // namespace lexora::app
