/*
 * Shows the log model's text in a read-only editor and reloads all of it whenever the model
 * reports a change. Closing the window closes the model first.
 */
#include "app/log_window_view.h"

#include <QCloseEvent>
#include <QScrollBar>

#include "app/text.h"
#include "shell/log_window.h"

namespace lexora::app {

LogWindowView::LogWindowView(shell::LogWindowModel& model)
    : QPlainTextEdit(nullptr), model_(model) {
  setReadOnly(true);
  setWindowTitle(QString::fromLatin1(model.title()));
  setGeometry(model.left(), model.top(), model.width(), model.height());
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  model_.set_observer(this);
  // Shows the text already in the log, for which no notification comes.
  ModelChanged();
}

void LogWindowView::ModelChanged() {
  // The log's lines end with CR LF; one line end each here.
  QString text = ToQt(model_.text());
  text.replace("\r\n", "\n");
  setPlainText(text);
  // Replacing the text puts the caret back at the start.
  moveCursor(QTextCursor::End);
  verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void LogWindowView::closeEvent(QCloseEvent* event) {
  model_.Close();
  QPlainTextEdit::closeEvent(event);
}

}  // namespace lexora::app
