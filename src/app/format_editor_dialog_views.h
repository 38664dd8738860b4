#ifndef LEXORA_APP_FORMAT_EDITOR_DIALOG_VIEWS_H_
#define LEXORA_APP_FORMAT_EDITOR_DIALOG_VIEWS_H_

class QWidget;

namespace lexora::print {
class ElementDialog;
class PageDialog;
class RecordDialog;
}  // namespace lexora::print

namespace lexora::app {

// The print format editor's dialogs: each box edits the model's field as
// typed, Font... runs the model's font choice, and OK is enabled as the
// model says. True on OK; the editor takes the result.
bool RunPageDialog(print::PageDialog& model, QWidget* parent);
bool RunRecordDialog(print::RecordDialog& model, QWidget* parent);
bool RunElementDialog(print::ElementDialog& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_FORMAT_EDITOR_DIALOG_VIEWS_H_
