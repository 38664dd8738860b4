/*
 * Plays ranges of one file on a QMediaPlayer and gives callers plain, synchronous answers. Play
 * starts a range; the timer and the player's signals then lead to Reached, which records the
 * position, stops the play and releases whoever waits. The state is the device's own, and the
 * signal handlers act only while it says playing, so each method sets it before touching the
 * player.
 */
#include "app/qt_media_device.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <algorithm>

#include "app/text.h"

namespace lexora::app {
namespace {

using platform::MediaState;

// A player that says nothing for this long about a local file is taken to
// be unable to read it, rather than left to hang the program.
constexpr int kLoadLimitMs = 15000;

// Negative values become 0 and those past 32 bits the largest uint32_t, so -1 gives 0 rather than
// a huge length.
uint32_t Milliseconds(qint64 value) {
  return static_cast<uint32_t>(std::clamp<qint64>(value, 0, UINT32_MAX));
}

}  // namespace

QtMediaDevice::QtMediaDevice() {
  player_.setAudioOutput(&output_);
  range_end_.setSingleShot(true);
  range_end_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&range_end_, &QTimer::timeout, &player_,
                   [this] { CheckRangeEnd(); });
  QObject::connect(&player_, &QMediaPlayer::positionChanged, &player_,
                   [this](qint64) { CheckRangeEnd(); });
  QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &player_,
                   [this](QMediaPlayer::MediaStatus status) {
                     if (state_ == MediaState::kPlaying &&
                         status == QMediaPlayer::EndOfMedia) {
                       Reached(stop_at_);
                     }
                   });
  // A player that stops or fails by itself has ended the play there.
  QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &player_,
                   [this](QMediaPlayer::PlaybackState playback) {
                     if (state_ == MediaState::kPlaying &&
                         playback == QMediaPlayer::StoppedState) {
                       Reached(std::min(stop_at_, Length()));
                     }
                   });
  QObject::connect(&player_, &QMediaPlayer::errorOccurred, &player_,
                   [this](QMediaPlayer::Error, const QString&) {
                     if (state_ == MediaState::kPlaying) {
                       Reached(Milliseconds(player_.position()));
                     }
                   });
}

QtMediaDevice::~QtMediaDevice() {
  // Nobody waits on a device that is going: a play that waits holds it.
  state_ = MediaState::kStopped;
  // With the state already stopped, the signals this raises are not taken for the end of a play.
  player_.stop();
}

bool QtMediaDevice::Load(const QString& file, std::string* reason) {
  QEventLoop loop;
  bool answered = false;
  bool loaded = false;
  QString error;
  auto answer = [&](bool ok) {
    answered = true;
    loaded = ok;
    loop.quit();
  };
  // The loop is the context of these connections and of the timer below, so they end with it and
  // cannot touch this call's locals after it returns.
  QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &loop,
                   [&](QMediaPlayer::MediaStatus status) {
                     if (status == QMediaPlayer::LoadedMedia ||
                         status == QMediaPlayer::BufferedMedia) {
                       answer(true);
                     } else if (status == QMediaPlayer::InvalidMedia) {
                       answer(false);
                     }
                   });
  QObject::connect(&player_, &QMediaPlayer::errorOccurred, &loop,
                   [&](QMediaPlayer::Error, const QString& text) {
                     // The first message is kept; later errors often just follow from it.
                     if (error.isEmpty()) error = text;
                     answer(false);
                   });
  QTimer::singleShot(kLoadLimitMs, &loop, [&] {
    error = QStringLiteral("the player gave no answer");
    answer(false);
  });
  player_.setSource(QUrl::fromLocalFile(file));
  // The player may answer inside setSource. Quitting a loop that has not started does nothing, so
  // running it then could wait for the whole time limit.
  if (!answered) loop.exec();
  if (!loaded) {
    if (error.isEmpty()) error = player_.errorString();
    *reason = FromQt(error);
    player_.setSource(QUrl());
  }
  return loaded;
}

uint32_t QtMediaDevice::Length() { return Milliseconds(player_.duration()); }

uint32_t QtMediaDevice::Position() {
  if (state_ != MediaState::kPlaying) return position_;
  // The player may overrun the range a little: at 5030 with an end of 5000 this says 5000.
  return std::min(Milliseconds(player_.position()), stop_at_);
}

void QtMediaDevice::Play(uint32_t from, uint32_t to) {
  position_ = from;
  stop_at_ = to;
  // An empty or reversed range counts as played at once: the position is its start and the waits
  // end.
  if (from >= to) {
    state_ = MediaState::kStopped;
    EndWaits();
    return;
  }
  state_ = MediaState::kPlaying;
  // A stopped player forgets a position given to it; a paused one seeks.
  if (player_.playbackState() == QMediaPlayer::StoppedState) player_.pause();
  player_.setPosition(from);
  player_.play();
  // A range from 2000 to 5000 sets the timer to 3000 ms. If the player started late, CheckRangeEnd
  // finds it short of the end and sets the timer again.
  range_end_.start(static_cast<int>(std::min<uint32_t>(to - from, INT32_MAX)));
}

void QtMediaDevice::Pause() {
  range_end_.stop();
  // Read before the state changes, because Position asks the player only while playing and would
  // otherwise return the old value.
  position_ = Position();
  state_ = MediaState::kPaused;
  player_.pause();
  EndWaits();
}

void QtMediaDevice::Stop() {
  range_end_.stop();
  position_ = Position();
  state_ = MediaState::kStopped;
  // Paused, not stopped: a stopped player forgets its position.
  player_.pause();
  EndWaits();
}

void QtMediaDevice::Seek(uint32_t position) {
  range_end_.stop();
  state_ = MediaState::kStopped;
  position_ = position;
  player_.pause();
  player_.setPosition(position);
  EndWaits();
}

// Runs events until the play ends, is paused, stopped or moved. Starting another range meanwhile
// does not end the wait, which then lasts through that range. The loop lives on this stack, so its
// pointer must leave the list before returning.
void QtMediaDevice::WaitWhilePlaying() {
  if (state_ != MediaState::kPlaying) return;
  QEventLoop loop;
  waits_.push_back(&loop);
  loop.exec();
  waits_.erase(std::find(waits_.begin(), waits_.end(), &loop));
}

void QtMediaDevice::CheckRangeEnd() {
  if (state_ != MediaState::kPlaying) return;
  uint32_t position = Milliseconds(player_.position());
  if (position >= stop_at_) {
    Reached(stop_at_);
  } else {
    // At 4990 of 5000 it looks again in 10 ms; starting the timer anew replaces the timeout still
    // pending.
    range_end_.start(static_cast<int>(stop_at_ - position));
  }
}

void QtMediaDevice::Reached(uint32_t position) {
  range_end_.stop();
  position_ = position;
  state_ = MediaState::kStopped;
  if (player_.playbackState() == QMediaPlayer::PlayingState) player_.pause();
  EndWaits();
}

void QtMediaDevice::EndWaits() {
  // Quitting only tells a loop to end; each wait removes its own entry later, so the list does not
  // change during this walk.
  for (QEventLoop* loop : waits_) loop->quit();
}

}  // namespace lexora::app
