/*
 * Lets a later start of the program pass its directory and command line to the one already
 * running, over a local socket. Both sides get the same path from SocketPath. The sender writes
 * two texts, each ended by a zero byte, and disconnects; the listener gathers the bytes and calls
 * its handler at the disconnection. Receiving depends on the listener's event loop.
 */
#include "app/single_instance.h"

#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace lexora::app {
namespace {

// How long a later start waits for the first to take its line.
constexpr int kHandOverMilliseconds = 2000;

}  // namespace

SingleInstance::SingleInstance(QString socket_path)
    : path_(std::move(socket_path)) {}

QString SingleInstance::SocketPath(const QString& settings_directory) {
  QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (runtime.isEmpty()) {
    runtime = QDir::tempPath() + "/lexora-" + QString::number(::getuid());
    QDir().mkpath(runtime);
  }
  // The directory is hashed as spelled, so two spellings of one directory give two sockets. Twelve
  // hex digits keep the path short, as the system limits the length of a socket's path.
  QByteArray hash = QCryptographicHash::hash(settings_directory.toUtf8(),
                                             QCryptographicHash::Sha1)
                        .toHex()
                        .left(12);
  return runtime + "/lexora-" + QString::fromLatin1(hash) + ".socket";
}

// True means the bytes were sent, not that the handler has run. Connecting and writing may each
// wait the full time, so the call can block for about four seconds.
bool SingleInstance::HandOver(const QString& directory, const QString& line) {
  QLocalSocket socket;
  socket.connectToServer(path_);
  if (!socket.waitForConnected(kHandOverMilliseconds)) return false;
  QByteArray message = directory.toUtf8() + '\0' + line.toUtf8() + '\0';
  socket.write(message);
  if (!socket.waitForBytesWritten(kHandOverMilliseconds)) return false;
  socket.disconnectFromServer();
  return true;
}

// Call this only after HandOver has failed: removing the old socket would also cut off a program
// that is still listening on it.
bool SingleInstance::Listen(Handler handler) {
  handler_ = std::move(handler);
  // A socket left by a program that ended without closing it answers no
  // one; it is taken over.
  QLocalServer::removeServer(path_);
  // Access options take effect only when set before listen.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(path_)) return false;
  QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this] {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
      // The bytes may arrive in several pieces, so each connection gathers its own; both handlers
      // share the buffer, which goes when the socket does.
      auto buffer = std::make_shared<QByteArray>();
      QObject::connect(socket, &QLocalSocket::readyRead, socket,
                       [socket, buffer] { *buffer += socket->readAll(); });
      QObject::connect(socket, &QLocalSocket::disconnected, socket,
                       [this, socket, buffer] {
                         *buffer += socket->readAll();
                         // A whole message splits into three parts, the last one empty. One that
                         // ends before its first zero byte gives a single part and is dropped.
                         QList<QByteArray> parts = buffer->split('\0');
                         if (parts.size() >= 2 && handler_) {
                           handler_(QString::fromUtf8(parts[0]),
                                    QString::fromUtf8(parts[1]));
                         }
                         // The socket is still sending its signal here, so it must not be deleted
                         // at once.
                         socket->deleteLater();
                       });
    }
  });
  return true;
}

}  // namespace lexora::app
