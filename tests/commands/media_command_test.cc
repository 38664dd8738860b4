/*
 * Covers the cutting of an MCI argument into separate strings and the command that sends them, in
 * order, to the platform's media object. The first string that fails ends the run and puts its
 * error text in a message box; replies to successful strings go to the status text. A scripted
 * media object stands in for the device and records what reached it.
 */
#include "commands/media_command.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands_fixture.h"
#include "platform/headless/no_media.h"
#include "shell/message_numbers.h"

namespace lexora::commands {
namespace {

TEST(SplitMediaStringsTest, CutsAtEachSeparatorAndDropsEmptyPieces) {
  struct Case {
    std::string text;
    std::vector<std::string> strings;
  };
  // Carriage return, line feed, semicolon and \x0E each cut. A \r\n pair therefore leaves an empty
  // piece between its two characters, which is dropped. Blanks and tabs are trimmed at the ends of
  // a piece but kept inside it.
  const Case cases[] = {
      {"play chime", {"play chime"}},
      {"open a.wav alias a; play a;close a",
       {"open a.wav alias a", "play a", "close a"}},
      {"open a.wav\r\nplay a\rstop a\nclose a",
       {"open a.wav", "play a", "stop a", "close a"}},
      {"play a\x0Eplay b", {"play a", "play b"}},
      {";;  ; \r\n", {}},
      {"", {}},
      {"  \tplay a wait \t", {"play a wait"}},
      // A comma is no separator: it belongs to the string.
      {"status a position, mode", {"status a position, mode"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitMediaStrings(c.text), c.strings) << c.text;
  }
}

// Plays nothing: remembers each string and fails the one it is told to.
class ScriptedMedia : public platform::Media {
 public:
  bool Send(const std::string& command, std::string* reply) override {
    // Recorded before the failure check, so a string that fails is still the last one in sent.
    sent.push_back(command);
    if (command == fail) {
      *reply = "The device is not open.";
      return false;
    }
    *reply = command == "status a mode" ? std::string(150, 'x') : "1";
    return true;
  }

  std::vector<std::string> sent;
  std::string fail;
};

class MciTest : public testing::CommandsTest {
 protected:
  MciTest() { app.platform.media = &media_; }

  ScriptedMedia media_;
};

TEST_F(MciTest, SendsEachStringAndShowsWhatItReturns) {
  // The doubled backslash hands the interpreter a backslash and an n, which inside quotes become
  // the line feed that separates the two strings.
  EXPECT_TRUE(Run("MCI(\"open a.wav alias a\\nplay a\")"));
  EXPECT_EQ(media_.sent,
            (std::vector<std::string>{"open a.wav alias a", "play a"}));
  EXPECT_EQ(ui.status_text(), "1");
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(MciTest, ReturnTextIsCutToItsBuffer) {
  Run("MCI(status a mode)");
  // The scripted reply has 150 characters; just the first kMaxMediaReply of them may reach the
  // status text.
  EXPECT_EQ(ui.status_text(), std::string(kMaxMediaReply, 'x'));
}

TEST_F(MciTest, FirstFailureShowsItsErrorAndSendsNoMore) {
  media_.fail = "play a";
  // Unquoted, the semicolon would end the argument: quoted, it separates
  // the strings.
  Run("MCI(\"open a.wav alias a; play a; close a\")");
  EXPECT_EQ(media_.sent,
            (std::vector<std::string>{"open a.wav alias a", "play a"}));
  ASSERT_EQ(MessageIds(), std::vector<unsigned>{shell::kMsgMediaError});
  EXPECT_EQ(ui.message_boxes().back().text,
            "The MCI command 'play a' produced the error message:\n\n"
            "'The device is not open.'");
}

TEST_F(MciTest, WithoutAnArgumentNothingIsSent) {
  Run("MCI()");
  EXPECT_TRUE(media_.sent.empty());
  EXPECT_TRUE(MessageIds().empty());
}

TEST_F(MciTest, WithoutSoundEveryStringFails) {
  // Two ways to have no sound, the headless media object and a null pointer, must look the same to
  // the user. Two strings are given but one box is expected, since the first failure stops the
  // rest.
  for (platform::Media* media : {static_cast<platform::Media*>(&headless.media),
                                 static_cast<platform::Media*>(nullptr)}) {
    app.platform.media = media;
    size_t before = ui.message_boxes().size();
    Run("MCI(\"open a.wav alias a; play a\")");
    ASSERT_EQ(ui.message_boxes().size(), before + 1);
    EXPECT_EQ(ui.message_boxes().back().message_id, shell::kMsgMediaError);
    EXPECT_NE(ui.message_boxes().back().text.find(
                  std::string("'open a.wav alias a'")),
              std::string::npos);
    EXPECT_NE(
        ui.message_boxes().back().text.find(platform::NoMedia::kErrorText),
        std::string::npos);
  }
}

}  // namespace
}  // namespace lexora::commands
