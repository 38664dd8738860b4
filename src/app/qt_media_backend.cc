/*
 * Turns a path into an opened media device, or into a status that tells a missing file from one
 * that cannot be played.
 */
#include "app/qt_media_backend.h"

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "app/qt_media_device.h"

namespace lexora::app {

platform::MediaOpening QtMediaBackend::Open(const std::string& path) {
  platform::MediaOpening opening;
  // The path's bytes name the file as the system's own file operations
  // pass them on.
  QFileInfo file(QFile::decodeName(QByteArray::fromStdString(path)));
  if (!file.exists()) {
    opening.status = platform::MediaOpening::Status::kMissing;
    return opening;
  }
  if (!file.isFile() || !file.isReadable()) {
    opening.status = platform::MediaOpening::Status::kCannotPlay;
    opening.reason = file.isFile() ? "it cannot be read" : "it is not a file";
    return opening;
  }
  auto device = std::make_unique<QtMediaDevice>();
  // Load runs an event loop, so other events may be handled before this returns. On failure it has
  // filled in the reason, and the device is destroyed here.
  if (!device->Load(file.absoluteFilePath(), &opening.reason)) {
    opening.status = platform::MediaOpening::Status::kCannotPlay;
    return opening;
  }
  opening.status = platform::MediaOpening::Status::kOpened;
  opening.device = std::move(device);
  return opening;
}

}  // namespace lexora::app
