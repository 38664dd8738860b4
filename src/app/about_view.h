#ifndef LEXORA_APP_ABOUT_VIEW_H_
#define LEXORA_APP_ABOUT_VIEW_H_

class QWidget;

namespace lexora::commands {
class AboutModel;
class ExtendedAboutModel;
}  // namespace lexora::commands

namespace lexora::app {

// The About box: the program's title and version.
void ShowAbout(const commands::AboutModel& model, QWidget* parent);
// The extended one: what the program runs on and which files it uses.
void ShowExtendedAbout(const commands::ExtendedAboutModel& model,
                       QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_ABOUT_VIEW_H_
