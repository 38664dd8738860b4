#ifndef LEXORA_APP_QT_MEDIA_DEVICE_H_
#define LEXORA_APP_QT_MEDIA_DEVICE_H_

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/media_device.h"

class QEventLoop;

namespace lexora::app {

// One file in a QMediaPlayer with an audio output of its own. The player
// works asynchronously; this device keeps the position and state the
// control strings see, and stops the player at the end of a range itself.
class QtMediaDevice : public platform::MediaDevice {
 public:
  QtMediaDevice();
  ~QtMediaDevice() override;
  QtMediaDevice(const QtMediaDevice&) = delete;
  QtMediaDevice& operator=(const QtMediaDevice&) = delete;

  // Sets the file and lets events run until the player has read it or
  // given up. False, with the player's reason in *reason, when it cannot
  // play the file.
  bool Load(const QString& file, std::string* reason);

  uint32_t Length() override;
  uint32_t Position() override;
  platform::MediaState State() override { return state_; }
  void Play(uint32_t from, uint32_t to) override;
  void Pause() override;
  void Stop() override;
  void Seek(uint32_t position) override;
  void WaitWhilePlaying() override;

 private:
  // Ends the play when it has reached the end of its range, or looks again
  // when it should have.
  void CheckRangeEnd();
  // The player has reached `position` while playing, or the end.
  void Reached(uint32_t position);
  void EndWaits();

  // Declared before the player, which uses it until it is gone.
  QAudioOutput output_;
  QMediaPlayer player_;
  platform::MediaState state_ = platform::MediaState::kStopped;
  // Where the device is while it does not play.
  uint32_t position_ = 0;
  uint32_t stop_at_ = 0;
  // The player tells its position only now and then: this wakes the
  // device when the range should end.
  QTimer range_end_;
  std::vector<QEventLoop*> waits_;
};

}  // namespace lexora::app

#endif  // LEXORA_APP_QT_MEDIA_DEVICE_H_
