#ifndef LEXORA_APP_CHOOSE_VIEWS_H_
#define LEXORA_APP_CHOOSE_VIEWS_H_

class QWidget;

namespace lexora::records {
class ChooseNameModel;
class ChooseFieldModel;
class RecordNameModel;
}  // namespace lexora::records

namespace lexora::app {

// Choose Record Type and Choose Field Type: a name typed or chosen from the
// list. True on OK, with the model holding the name.
bool RunChooseName(records::ChooseNameModel& model, QWidget* parent);
// Choose Field: a field of the current record chosen from the list, or a
// field reference typed. True on OK.
bool RunChooseField(records::ChooseFieldModel& model, QWidget* parent);

// Record Name: the current record's name typed or made up, and whether
// new records get a made-up name. True on OK; the command asks the model
// whether the name will do, and shows the dialog again when it will not.
bool RunRecordName(records::RecordNameModel& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_CHOOSE_VIEWS_H_
