#ifndef LEXORA_APP_DEFINE_FIELDS_VIEW_H_
#define LEXORA_APP_DEFINE_FIELDS_VIEW_H_

class QWidget;

namespace lexora::records {
class DefineFieldsModel;
}

namespace lexora::app {

// The Define Fields dialog: the field types, the selected one's data type,
// attributes, format template, default contents, tab width and maximum
// length, and Add, Delete, Import, Font, Edit and Comment as the model does
// them. True on OK; the command puts the types in place.
bool RunDefineFields(records::DefineFieldsModel& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_DEFINE_FIELDS_VIEW_H_
