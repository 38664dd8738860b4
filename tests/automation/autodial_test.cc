/*
 * Checks how a phone number becomes a modem command, how a port description is read, and what the
 * Autodial command and its dialog model leave in the settings. The pure functions are tested with
 * tables of text. The command runs in a started program whose COM3 is a pseudo-terminal, with a
 * thread collecting the bytes that arrive at the other end.
 */
#include "automation/autodial.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include "commands/interpreter.h"
#include "platform/headless/headless_platform.h"
#include "platform/posix/posix_serial.h"
#include "platform/temp_dir.h"
#include "program/startup.h"
#include "shell/app_state.h"

namespace lexora::automation {
namespace {

// Digits, commas, * and # pass through, and spaces, brackets and hyphens drop out. An @ becomes
// three commas, and a p or T inside the number gets a D before it with its case kept: 1p2T3 gives
// 1Dp2DT3. The ending ;\r is there even when nothing is left to dial.
TEST(DialCommand, TheNumberAsTheModemTakesIt) {
  struct Case {
    char type;
    const char* prefix;
    bool use_prefix;
    const char* number;
    const char* command;
  } cases[] = {
      {'T', "", false, "555-1234", "ATDT5551234;\r"},
      {'P', "9,", true, "(01) 234 56", "ATDP9,0123456;\r"},
      {'T', "9,", false, "01 234", "ATDT01234;\r"},
      // Pauses, the keypad's own keys, and a switch of dialling mode.
      {'T', "", false, "0@1*2#3", "ATDT0,,,1*2#3;\r"},
      {'T', "", false, "1p2T3", "ATDT1Dp2DT3;\r"},
      {'T', "", false, "call me", "ATDT;\r"},
      {'T', "", false, "", "ATDT;\r"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DialCommand(c.type, c.prefix, c.use_prefix, c.number), c.command)
        << c.number;
  }
  // Only the first 63 characters of a number are dialled.
  EXPECT_EQ(DialCommand('T', "", false, std::string(70, '7')),
            "ATDT" + std::string(63, '7') + ";\r");
}

// Only the speed is required: " 9600 " gets n, 8 and 1 for the rest, and 12 data bits fall back to
// 8. A text that does not start with a speed gives no settings at all.
TEST(PortLineSettings, TheDescriptionWithoutItsFlowControl) {
  std::optional<platform::LineSettings> s = PortLineSettings("2400,e,7,2,x");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->baud, 2400);
  EXPECT_EQ(s->parity, 'e');
  EXPECT_EQ(s->data_bits, 7);
  EXPECT_EQ(s->stop_bits, 2);
  s = PortLineSettings(" 9600 ");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->baud, 9600);
  EXPECT_EQ(s->parity, 'n');
  EXPECT_EQ(s->data_bits, 8);
  EXPECT_EQ(s->stop_bits, 1);
  EXPECT_EQ(PortLineSettings("9600,n,12,1")->data_bits, 8);
  EXPECT_FALSE(PortLineSettings(""));
  EXPECT_FALSE(PortLineSettings("n,8,1"));
}

// A modem on a pseudo-terminal: port COM3 is its far end. It keeps what
// the program sends it.
class ModemTest : public ::testing::Test {
 protected:
  // The variable must name the terminal's far end before a command opens COM3, and the reader
  // starts before the program so that no byte is missed.
  ModemTest() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_GE(master_, 0);
    grantpt(master_);
    unlockpt(master_);
    setenv("LEXORA_COM3", ptsname(master_), 1);
    reader_ = std::thread([this] {
      char buffer[256];
      while (!stop_) {
        pollfd ready{master_, POLLIN, 0};
        // The 20 ms limit lets the thread notice stop_ even when the line is silent.
        if (poll(&ready, 1, 20) <= 0) continue;
        ssize_t n = read(master_, buffer, sizeof buffer);
        if (n > 0) received_.append(buffer, static_cast<size_t>(n));
      }
    });
    app_.platform = headless_.platform();
    // Set after the whole platform is assigned, which would otherwise overwrite it.
    app_.platform.serial = &serial_;
    app_.environment.variables = {{"LEXORA_WINDIR", dir_.File("")}};
    EXPECT_TRUE(program::StartUp(app_, ""));
  }
  // The program shuts down while the line is still open, and the reader is joined before the
  // descriptor it polls is closed.
  ~ModemTest() override {
    program::ShutDown(app_);
    stop_ = true;
    reader_.join();
    close(master_);
    unsetenv("LEXORA_COM3");
  }

  // What the modem has heard once `bytes` of it have come.
  std::string Heard(size_t bytes) {
    // Waits at most 200 times 10 ms, about two seconds, so missing bytes fail the comparison
    // instead of hanging the test.
    for (int i = 0; i < 200 && received_.size() < bytes; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stop_ = true;
    reader_.join();
    stop_ = false;
    // The destructor joins reader_ again, which needs a joinable thread, so an empty one takes its
    // place. Nothing sent after this call is collected.
    reader_ = std::thread([] {});
    return received_;
  }

  int master_ = -1;
  std::atomic<bool> stop_{false};
  std::string received_;
  std::thread reader_;
  platform::PosixSerial serial_;
  platform::TempDir dir_;
  platform::HeadlessPlatform headless_;
  // Declared last and so destroyed first, before the serial port and platform it points to.
  shell::AppState app_;
};

TEST_F(ModemTest, DialsAsksThePersonToPickUpAndHangsUp) {
  std::ofstream(dir_.File("win.ini")) << "[Ports]\r\nCOM3:=1200,n,8,1,x\r\n";
  ASSERT_TRUE(commands::RunCommandText(
      app_, "Autodial(\"555 0199\", \"9,\", 1, P, 3)"));
  const std::string dialled = "ATDP9,5550199;\r";
  // Waits for 15 + 5 bytes: the dialling command and then ATH0 with its carriage return, which
  // hangs up.
  EXPECT_EQ(Heard(dialled.size() + 5), dialled + "ATH0\r");
  EXPECT_EQ(headless_.ui.message_ids().back(), 441u);
  // The arguments are the settings from now on.
  EXPECT_EQ(app_.settings.dial_prefix, "9,");
  EXPECT_EQ(app_.settings.dial_type, 'P');
  EXPECT_EQ(app_.settings.modem_port, '3');
  EXPECT_EQ(app_.settings.dial_flags, 1u);
}

TEST_F(ModemTest, APortThatCannotBeOpenedSaysSo) {
  // Nothing creates this path in the temporary folder, so opening COM2 fails.
  setenv("LEXORA_COM2", dir_.File("no-such-device").c_str(), 1);
  ASSERT_TRUE(commands::RunCommandText(app_, "Autodial(123, \"\", 0, T, 2)"));
  unsetenv("LEXORA_COM2");
  ASSERT_FALSE(headless_.ui.message_boxes().empty());
  EXPECT_EQ(headless_.ui.message_boxes().back().text,
            "Unable to autodial through 'COM2'.");
}

TEST(AutodialModel, OkPutsTheChoicesIntoTheSettings) {
  shell::AppState app;
  app.settings.dial_prefix = "0";
  app.settings.modem_port = '7';  // none of the four: COM1
  AutodialModel model(app, "555");
  EXPECT_EQ(model.port(), 1);
  EXPECT_EQ(model.prefix(), "0");
  EXPECT_FALSE(model.use_prefix());
  // 40 characters are cut to kMaxDialPrefix, which the settings below show to be 32.
  model.SetPrefix(std::string(40, '9'));
  EXPECT_EQ(model.prefix().size(), kMaxDialPrefix);
  model.SetUsePrefix(true);
  model.SetPulse(true);
  model.SetPort(4);
  model.Ok();
  EXPECT_EQ(app.settings.dial_prefix, std::string(32, '9'));
  EXPECT_EQ(app.settings.dial_flags & kDialUsePrefix, kDialUsePrefix);
  EXPECT_EQ(app.settings.dial_type, 'P');
  EXPECT_EQ(app.settings.modem_port, '4');
}

}  // namespace
}  // namespace lexora::automation
