#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdint>
#include <string>

#include "app/qt_media_backend.h"
#include "commands/interpreter.h"
#include "platform/headless/headless_platform.h"
#include "platform/media_interpreter.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "shell/app_state.h"
#include "shell/message_numbers.h"

namespace lexora::app {
namespace {

void PutLittleEndian(std::string* bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) {
    bytes->push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

// A WAV file of `milliseconds` of a square wave: 8 000 samples a second,
// one channel of 8 bits.
std::string WaveFile(uint32_t milliseconds) {
  constexpr uint32_t kRate = 8000;
  uint32_t samples = kRate / 1000 * milliseconds;
  std::string bytes = "RIFF";
  PutLittleEndian(&bytes, 36 + samples, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(&bytes, 16, 4);     // format chunk size
  PutLittleEndian(&bytes, 1, 2);      // PCM
  PutLittleEndian(&bytes, 1, 2);      // channels
  PutLittleEndian(&bytes, kRate, 4);  // samples a second
  PutLittleEndian(&bytes, kRate, 4);  // bytes a second
  PutLittleEndian(&bytes, 1, 2);      // bytes a sample
  PutLittleEndian(&bytes, 8, 2);      // bits a sample
  bytes += "data";
  PutLittleEndian(&bytes, samples, 4);
  for (uint32_t i = 0; i < samples; ++i) {
    bytes.push_back(static_cast<char>((i / 10) % 2 ? 0xA8 : 0x58));
  }
  return bytes;
}

// The desktop's media control strings, on a machine that may have no
// sound hardware (the tests' machines have none).
class QtMediaTest : public testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    QString path = directory_.filePath(QString::fromStdString(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path.toStdString();
  }

  std::string Reply(const std::string& command) {
    std::string reply;
    EXPECT_TRUE(media.Send(command, &reply)) << command << ": " << reply;
    return reply;
  }

  QTemporaryDir directory_;
  QtMediaBackend backend;
  platform::MediaInterpreter media{backend};
};

TEST_F(QtMediaTest, OpensAWaveFileAndReportsItsLength) {
  std::string chime = Write("chime.wav", WaveFile(250));
  Reply("open \"" + chime + "\" alias chime");
  EXPECT_EQ(Reply("status chime length"), "250");
  EXPECT_EQ(Reply("status chime mode"), "stopped");
  EXPECT_EQ(Reply("status chime position"), "0");
  EXPECT_EQ(Reply("capability chime can play"), "true");
  Reply("close chime");
}

TEST_F(QtMediaTest, FilesItCannotPlayGiveClearErrors) {
  std::string missing = directory_.filePath("gone.wav").toStdString();
  std::string text = Write("notes.wav", std::string(400, 'x'));
  std::string reply;
  EXPECT_FALSE(media.Send("open \"" + missing + "\"", &reply));
  EXPECT_EQ(reply, "The file '" + missing + "' does not exist.");
  EXPECT_FALSE(media.Send("open \"" + text + "\" alias notes", &reply));
  EXPECT_EQ(reply.rfind("The file '" + text + "' cannot be played", 0), 0u)
      << reply;
  EXPECT_FALSE(media.Send("status notes mode", &reply));
}

TEST_F(QtMediaTest, PlayThatWaitsReturnsAtTheEndOfItsRange) {
  std::string chime = Write("chime.wav", WaveFile(300));
  Reply("open \"" + chime + "\" alias chime");
  Reply("play chime wait");
  EXPECT_EQ(Reply("status chime mode"), "stopped");
  EXPECT_EQ(Reply("status chime position"), "300");
  Reply("play chime from 100 to 200 wait");
  EXPECT_EQ(Reply("status chime mode"), "stopped");
  EXPECT_EQ(Reply("status chime position"), "200");
}

// The wait keeps events running, so the string that closes the device
// arrives and ends it long before the clip would.
TEST_F(QtMediaTest, ClosingTheDeviceEndsAPlayThatWaits) {
  std::string clip = Write("clip.wav", WaveFile(60000));
  Reply("open \"" + clip + "\" alias clip");
  std::string mode_while_waiting;
  QTimer::singleShot(0, [this, &mode_while_waiting] {
    mode_while_waiting = Reply("status clip mode");
    Reply("close clip");
  });
  Reply("play clip wait");
  EXPECT_EQ(mode_while_waiting, "playing");
  std::string reply;
  EXPECT_FALSE(media.Send("status clip mode", &reply));
}

// The MCI command over the desktop's player, in a started program answered
// headlessly: the reply goes to the status bar, the first error to message
// 301, and what follows it is not sent.
TEST(DesktopMciTest, RepliesGoToTheStatusBarAndAnErrorEndsTheRun) {
  platform::TempDir dir;
  platform::HeadlessPlatform headless;
  QtMediaBackend backend;
  platform::MediaInterpreter media(backend);
  shell::AppState app;
  app.platform = headless.platform();
  app.platform.media = &media;
  app.environment.variables = {{"LEXORA_WINDIR", dir.File("")}};
  app.environment.program_directory = dir.path();
  ASSERT_TRUE(program::StartUp(app, ""));
  std::string chime = dir.File("chime.wav");
  {
    std::string bytes = WaveFile(250);
    QFile file(QString::fromStdString(chime));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }
  commands::RunCommandText(
      app, "MCI(\"open " + chime + " alias c; status c length\")");
  EXPECT_EQ(headless.ui.status_text(), "250");
  EXPECT_TRUE(headless.ui.message_boxes().empty());

  std::string gone = dir.File("gone.wav");
  commands::RunCommandText(app, "MCI(\"open " + gone + " alias g; close c\")");
  ASSERT_EQ(headless.ui.message_boxes().size(), 1u);
  EXPECT_EQ(headless.ui.message_boxes().back().message_id,
            shell::kMsgMediaError);
  EXPECT_EQ(headless.ui.message_boxes().back().text,
            "The MCI command 'open " + gone +
                " alias g' produced the error message:\n\n'The file '" + gone +
                "' does not exist.'");
  // The close after the error was not sent: the device is still open.
  std::string reply;
  EXPECT_TRUE(media.Send("status c mode", &reply)) << reply;
  program::ShutDown(app);
}

}  // namespace
}  // namespace lexora::app
