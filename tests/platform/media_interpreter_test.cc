/*
 * Drives MediaInterpreter with command strings and checks whether each succeeds, what it replies
 * and which calls it makes on the backend. The reply of Send carries either an answer or the
 * wording of the error, and the recording backend keeps its calls in a log that the tests compare
 * as a whole. Devices stay open from one command to the next, so the steps of a test depend on
 * their order. Two shorter tests check the splitting and the comparison of words by themselves.
 */
#include "platform/media_interpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/media_words.h"
#include "recording_media_backend.h"

namespace lexora::platform {
namespace {

// A closing quote ends a word even with no space after it, so "a b""c" gives the two words a b and
// c rather than one word holding a quote. An empty pair of quotes still counts as a word.
TEST(SplitMediaWordsTest, CutsAtSpacesAndKeepsQuotedNamesWhole) {
  struct Case {
    std::string command;
    bool ok;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"play chime", true, {"play", "chime"}},
      {"  open\t\"my chime.wav\"  alias  c ",
       true,
       {"open", "my chime.wav", "alias", "c"}},
      {"open \"\" alias c", true, {"open", "", "alias", "c"}},
      {"open \"a b\"\"c\"", true, {"open", "a b", "c"}},
      {"", true, {}},
      {"open \"my chime.wav alias c", false, {}},
  };
  for (const Case& c : cases) {
    // Starting with a word in the vector shows that the splitter replaces its contents, also when
    // it fails: the unclosed quote must leave no words at all.
    std::vector<std::string> words = {"left over"};
    EXPECT_EQ(SplitMediaWords(c.command, &words), c.ok) << c.command;
    EXPECT_EQ(words, c.words) << c.command;
  }
}

TEST(SameMediaWordTest, OnlyAsciiLettersHaveACase) {
  EXPECT_TRUE(SameMediaWord("Play", "pLAY"));
  EXPECT_FALSE(SameMediaWord("play", "plays"));
  // 0xC9 and 0xE9 are upper and lower E acute in the system's character
  // set, but a file name's bytes are not folded.
  EXPECT_FALSE(SameMediaWord("\xC9", "\xE9"));
  EXPECT_LT(CompareMediaWords("Close", "open"), 0);
  EXPECT_GT(CompareMediaWords("play", "PAUSE"), 0);
}

// gtest builds a new fixture for each TEST_F, so device numbers start again at 1 and no device is
// left from another test. The two sounds differ in length, 1000 and 5000 milliseconds, so a length
// reply tells which file a name leads to.
class MediaInterpreterTest : public testing::Test {
 protected:
  MediaInterpreterTest() {
    backend.AddFile("chime.wav", 1000);
    backend.AddFile("long clip.wav", 5000);
    backend.AddUnplayable("notes.txt", "Not a sound file.");
  }

  struct Step {
    std::string command;
    bool ok;
    std::string reply;
  };

  void RunSteps(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      std::string reply = "left over";
      EXPECT_EQ(media.Send(step.command, &reply), step.ok) << step.command;
      EXPECT_EQ(reply, step.reply) << step.command;
    }
  }

  std::string Reply(const std::string& command) {
    std::string reply;
    EXPECT_TRUE(media.Send(command, &reply)) << command << ": " << reply;
    return reply;
  }

  // The interpreter is built on the backend, so the backend has to be declared first: members are
  // made in this order and destroyed in reverse.
  RecordingMediaBackend backend;
  MediaInterpreter media{backend};
};

TEST_F(MediaInterpreterTest, DevicesAreNamedByAliasOrByTheirFileName) {
  // Each open that works replies with the next number. The two refused opens use none up, and
  // closing the first device does not free its number, so the last open gets 4.
  RunSteps({
      {"open chime.wav alias chime", true, "1"},
      {"STATUS Chime LENGTH", true, "1000"},
      {"status chime mode", true, "stopped"},
      {"status chime position", true, "0"},
      {"status chime ready", true, "true"},
      {"status chime time format", true, "milliseconds"},
      {"capability chime can play", true, "true"},
      {"Capability CHIME Can Record", true, "false"},
      {"set chime time format ms wait", true, ""},
      // The same file again, under its own name, which is a path and so
      // compares exactly.
      {"open chime.wav", true, "2"},
      {"status chime.wav length", true, "1000"},
      {"status CHIME.WAV length", false,
       "No device named 'CHIME.WAV' is open."},
      {"open \"long clip.wav\" type waveaudio alias Clip shareable notify",
       true, "3"},
      {"status clip length", true, "5000"},
      {"open \"long clip.wav\" alias CHIME", false,
       "The name 'CHIME' is already used by an open device."},
      {"open chime.wav", false,
       "The name 'chime.wav' is already used by an open device."},
      {"close chime", true, ""},
      {"status chime mode", false, "No device named 'chime' is open."},
      {"status chime.wav mode", true, "stopped"},
      {"open chime.wav alias chime", true, "4"},
  });
  // A name in use is refused before the file is opened again.
  EXPECT_EQ(
      std::count(backend.log.begin(), backend.log.end(), "open long clip.wav"),
      1);
}

TEST_F(MediaInterpreterTest, PlayRangesPauseResumeAndSeek) {
  Reply("open chime.wav alias c");
  backend.log.clear();
  RunSteps({
      {"play c", true, ""},
      {"status c mode", true, "playing"},
      {"pause c", true, ""},
      {"status c mode", true, "paused"},
      {"resume c", true, ""},
      {"stop c", true, ""},
      {"status c mode", true, "stopped"},
      {"PLAY c FROM 200 TO 700 NOTIFY", true, ""},
      {"pause c", true, ""},
      // Resuming continues up to where the play was to end.
      {"resume c", true, ""},
      {"seek c to end", true, ""},
      {"status c position", true, "1000"},
      // Played to its end, a sound plays again from the start.
      {"play c", true, ""},
      {"seek c to 300", true, ""},
      {"play c", true, ""},
      {"seek c to start", true, ""},
      {"play c to 400 wait", true, ""},
      {"status c mode", true, "stopped"},
      {"status c position", true, "400"},
      // Neither pauses nor resumes what does not play or is not paused.
      {"pause c", true, ""},
      {"resume c", true, ""},
  });
  // Resume reaches the backend as a new play from the current position to the remembered end:
  // after PLAY FROM 200 TO 700 and a pause it is play 200-700 again, not 200-1000. The status
  // commands, and the last pause and resume on a stopped device, add no entries.
  EXPECT_EQ(backend.log,
            (std::vector<std::string>{
                "play 0-1000", "pause", "play 0-1000", "stop", "play 200-700",
                "pause", "play 200-700", "seek 1000", "play 0-1000", "seek 300",
                "play 300-1000", "seek 0", "play 0-400", "wait"}));
}

TEST_F(MediaInterpreterTest, ErrorsSayWhatWasWrongAndChangeNothing) {
  Reply("open chime.wav alias c");
  backend.log.clear();
  // Limits are tested one step beyond: 1001 for a sound of 1000, though 1000 itself is a valid
  // position, and 4294967296, which is one more than 32 unsigned bits hold and must not wrap round
  // to 0.
  RunSteps({
      {"", false, "The media string is empty."},
      {"record c", false,
       "'record' is not a media command: the commands are open, play, "
       "pause, resume, stop, seek, close, status, set and capability."},
      {"play", false, "'play' needs the name of a device."},
      {"play nothing", false, "No device named 'nothing' is open."},
      {"play c from abc", false,
       "'abc' after 'from' is not a number of milliseconds."},
      {"play c from -5", false,
       "'-5' after 'from' is not a number of milliseconds."},
      {"play c to 4294967296", false,
       "'4294967296' after 'to' is not a number of milliseconds."},
      {"play c from", false, "'from' needs a value after it in 'play'."},
      {"play c from 1001", false,
       "The position 1001 is past the end of 'c', which is 1000 milliseconds "
       "long."},
      {"play c from 700 to 200", false,
       "The range from 700 to 200 of 'c' runs backwards."},
      {"play c backwards", false, "'play' does not take 'backwards'."},
      {"pause c now", false, "'pause' does not take 'now'."},
      {"seek c", false,
       "'seek' needs 'to start', 'to end' or 'to' a number of "
       "milliseconds."},
      {"seek c to middle", false,
       "'middle' after 'to' is neither start, end nor a number of "
       "milliseconds."},
      {"seek c to 1001", false,
       "The position 1001 is past the end of 'c', which is 1000 milliseconds "
       "long."},
      {"status c", false, "'status' needs to be told what to ask."},
      {"status c volume", false,
       "'status' knows mode, length, position, ready and time format, not "
       "'volume'."},
      {"set c time format frames", false,
       "Positions are counted in milliseconds only, not in 'frames'."},
      {"set c time format", false,
       "'time format' needs a value after it in 'set'."},
      {"set c audio all off", false,
       "'set' can set the time format only, not 'audio all off'."},
      {"capability c can fly", false, "'capability' does not know 'can fly'."},
      {"close", false, "'close' needs the name of a device, or all."},
      {"close nothing", false, "No device named 'nothing' is open."},
      {"open", false, "'open' needs the name of a file."},
      {"open \"\" alias x", false, "'open' needs the name of a file."},
      {"open chime.wav alias", false,
       "'alias' needs a value after it in 'open'."},
      {"open chime.wav alias all", false,
       "'all' stands for every open device and cannot name one."},
      {"open \"chime.wav alias x", false,
       "A double quote in 'open \"chime.wav alias x' is not closed."},
  });
  // None of the refusals reached the backend, not even open chime.wav alias all, whose file
  // exists: the words are checked before anything is opened or played.
  EXPECT_TRUE(backend.log.empty());
  RunSteps({
      {"open gone.wav", false, "The file 'gone.wav' does not exist."},
      {"open notes.txt alias n", false,
       "The file 'notes.txt' cannot be played: Not a sound file."},
      {"status gone.wav mode", false, "No device named 'gone.wav' is open."},
      {"status n mode", false, "No device named 'n' is open."},
      {"status c mode", true, "stopped"},
  });
}

TEST_F(MediaInterpreterTest, CloseAllStopsAndForgetsEveryDevice) {
  Reply("open chime.wav alias a");
  Reply("open \"long clip.wav\" alias b");
  Reply("play b");
  backend.log.clear();
  RunSteps({
      {"close all", true, ""},
      {"status a mode", false, "No device named 'a' is open."},
      {"status b mode", false, "No device named 'b' is open."},
      {"close all", true, ""},
      {"open chime.wav alias a", true, "3"},
  });
  // Both devices get a stop, though only b was playing. The second close all finds nothing open,
  // succeeds and logs nothing, and the numbering goes on at 3.
  EXPECT_EQ(backend.log,
            (std::vector<std::string>{"stop", "stop", "open chime.wav"}));
}

// The string that ends a waiting play arrives while it waits: closing the
// device stops it, and the play returns with the device still alive until
// then.
TEST_F(MediaInterpreterTest, ClosingTheDeviceEndsAPlayThatWaits) {
  Reply("open \"long clip.wav\" alias c");
  std::string mode_while_waiting;
  // Runs inside the backend's wait, so Send is entered again while the outer Send has not yet
  // returned. The interpreter must have its state in order before it waits: the status has to say
  // playing.
  backend.during_wait = [this, &mode_while_waiting] {
    mode_while_waiting = Reply("status c mode");
    Reply("close c");
  };
  backend.log.clear();
  std::string reply;
  EXPECT_TRUE(media.Send("play c from 100 wait", &reply)) << reply;
  EXPECT_EQ(mode_while_waiting, "playing");
  // There is one stop, logged after the wait began: it comes from the close, and the returning
  // play adds none. With no end given, the range runs to the length, 5000.
  EXPECT_EQ(backend.log,
            (std::vector<std::string>{"play 100-5000", "wait", "stop"}));
  EXPECT_FALSE(media.Send("status c mode", &reply));
}

// Another string may open the same name while a file is being read: the
// later of the two is refused and its device not kept.
TEST_F(MediaInterpreterTest, ANameTakenWhileOpeningIsRefused) {
  // The name c is free when the outer open starts and taken by the time its file has been read, so
  // a check before opening is not enough; the name has to be tested again before the device is
  // kept. The length of 1000 below shows that c is the chime.
  backend.during_open = [this] { Reply("open chime.wav alias c"); };
  RunSteps({
      {"open \"long clip.wav\" alias c", false,
       "The name 'c' is already used by an open device."},
      {"status c length", true, "1000"},
  });
}

}  // namespace
}  // namespace lexora::platform
