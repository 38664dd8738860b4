#ifndef LEXORA_APP_DATABASE_DIALOG_VIEWS_H_
#define LEXORA_APP_DATABASE_DIALOG_VIEWS_H_

class QWidget;

namespace lexora::engine {
class ChangePasswordModel;
class FileOptionsDialog;
class TexHeaderModel;
class UndeleteModel;
}  // namespace lexora::engine

namespace lexora::app {

// Change Password: the old, new and verifying passwords (never shown), and
// its two options; OK enabled as the model says. True on OK.
bool RunChangePassword(engine::ChangePasswordModel& model, QWidget* parent);
// Undelete Record: the deleted records by their first field, one chosen.
// True on OK.
bool RunUndelete(engine::UndeleteModel& model, QWidget* parent);

// File Options: the extra word characters, the stopword list (through the
// desktop's file dialog), the three options and the record number base;
// OK as the model says. True on OK; the command applies it.
bool RunFileOptions(engine::FileOptionsDialog& model, QWidget* parent);

// Modify TEX Header: a box for each header field (the password hidden), a
// box the header cannot take marked; Enter and Escape both end it, as the
// model applies what is valid either way. True.
bool RunTexHeader(engine::TexHeaderModel& model, QWidget* parent);

}  // namespace lexora::app

#endif  // LEXORA_APP_DATABASE_DIALOG_VIEWS_H_
