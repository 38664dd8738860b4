#ifndef LEXORA_APP_DEFINE_RECORDS_VIEW_H_
#define LEXORA_APP_DEFINE_RECORDS_VIEW_H_

#include <cstdint>

class QWidget;

namespace lexora::shell {
struct AppState;
}
namespace lexora::records {
class DefineRecordsModel;
}

namespace lexora::app {

// The Define Records dialog: the record types, the fields of the one
// selected and the field types to put in it; Add, Make, Delete, Insert,
// Append, Remove, Import and Define as the model does them. True on OK;
// the command writes the types back.
bool RunDefineRecords(shell::AppState& app, records::DefineRecordsModel& model,
                      uint16_t database_version, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_DEFINE_RECORDS_VIEW_H_
