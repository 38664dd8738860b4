#ifndef LEXORA_APP_LIST_VIEWS_H_
#define LEXORA_APP_LIST_VIEWS_H_

class QWidget;

namespace lexora::commands {
class ChooseCommandModel;
}
namespace lexora::evaluator {
class ChooseFunctionModel;
}
namespace lexora::records {
class ChooseNameFormatDialog;
class FieldCommentModel;
class KinChooseModel;
class ModifyKinModel;
class WordPickerModel;
}  // namespace lexora::records
namespace lexora::search {
class SearchHitsDialog;
}
namespace lexora::transfer {
class FormatMarginsModel;
}

namespace lexora::app {

// The dialogs that choose from a list: each line as the model has it, the
// choice going to the model, a double-click choosing as OK does. True on
// OK.
bool RunChooseNameFormat(records::ChooseNameFormatDialog& model,
                         QWidget* parent);
bool RunChooseCommand(commands::ChooseCommandModel& model, QWidget* parent);
bool RunChooseFunction(evaluator::ChooseFunctionModel& model, QWidget* parent);
// A vocabulary takes several items, a pick list one.
bool RunWordPicker(records::WordPickerModel& model, QWidget* parent);

// Overview Hit List of kin: the parents or children by name, one chosen.
bool RunKinChoose(records::KinChooseModel& model, QWidget* parent);
// Modify Kin: the names of the current record's parents and children, as
// text; OK enabled as the model says.
bool RunModifyKin(records::ModifyKinModel& model, QWidget* parent);

// Search Hits: the hit terms, those chosen at OK narrowing the hit list.
bool RunSearchHits(search::SearchHitsDialog& model, QWidget* parent);

// Format Margins of the export format editor: the left margin and the text
// width, within their limits.
bool RunFormatMargins(transfer::FormatMarginsModel& model, QWidget* parent);

// Information About a Field: its type's comment, to read.
void ShowFieldComment(const records::FieldCommentModel& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_LIST_VIEWS_H_
