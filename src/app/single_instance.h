#ifndef LEXORA_APP_SINGLE_INSTANCE_H_
#define LEXORA_APP_SINGLE_INSTANCE_H_

#include <QLocalServer>
#include <QString>
#include <functional>

namespace lexora::app {

// One desktop program for each settings directory (so one for each person,
// and one for each test): the first listens on a local socket in the
// user's runtime directory; a later start hands it its current directory
// and command line, and ends.
class SingleInstance {
 public:
  using Handler =
      std::function<void(const QString& directory, const QString& line)>;

  explicit SingleInstance(QString socket_path);

  // True when a program listening took the command line.
  bool HandOver(const QString& directory, const QString& line);
  // Listens from now on; every command line handed over goes to `handler`.
  bool Listen(Handler handler);

  // $XDG_RUNTIME_DIR (else /tmp with the user's number) and a name made
  // unique by the settings directory.
  static QString SocketPath(const QString& settings_directory);

 private:
  QString path_;
  QLocalServer server_;
  Handler handler_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_SINGLE_INSTANCE_H_
