#ifndef LEXORA_APP_QT_MEDIA_BACKEND_H_
#define LEXORA_APP_QT_MEDIA_BACKEND_H_

#include <string>

#include "platform/media_backend.h"

namespace lexora::app {

// The desktop's player: Qt Multimedia, one player with its own audio
// output per open file. Without sound hardware the player still reads
// files and runs through them silently, so lengths and positions hold.
class QtMediaBackend : public platform::MediaBackend {
 public:
  platform::MediaOpening Open(const std::string& path) override;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_QT_MEDIA_BACKEND_H_
