#ifndef LEXORA_APP_QUIT_ON_SIGNAL_H_
#define LEXORA_APP_QUIT_ON_SIGNAL_H_

#include <QObject>

namespace lexora::app {

// SIGTERM, SIGINT and SIGHUP close the frame as its close box does (a
// question open at that moment answered as Escape answers it), so that the
// databases are closed properly and the settings saved; the signal only
// writes to a pipe, which the event loop reads.
void CloseFrameOnSignals(QWidget* frame);

// Whether such a signal came: one that came while start-up ran, before the
// event loop could end, ends the program once start-up is done.
bool SignalledToClose();

}  // namespace lexora::app

#endif  // LEXORA_APP_QUIT_ON_SIGNAL_H_
