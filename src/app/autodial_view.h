#ifndef LEXORA_APP_AUTODIAL_VIEW_H_
#define LEXORA_APP_AUTODIAL_VIEW_H_

class QWidget;

namespace lexora::automation {
class AutodialModel;
}

namespace lexora::app {

// The Autodial dialog: the number, the prefix and whether to dial it, tone
// or pulse, and the port, each edited in the model. True on OK.
bool RunAutodial(automation::AutodialModel& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_AUTODIAL_VIEW_H_
