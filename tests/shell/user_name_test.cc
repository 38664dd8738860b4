/*
 * Checks that the user's name is the username entry in the network section of system.ini, and the
 * login name when that gives nothing. The fixture sets the settings directory and the login name;
 * each test then supplies the file or leaves it out.
 */
#include "shell/user_name.h"

#include <string>

#include "gtest/gtest.h"
#include "shell/fakes.h"

namespace lexora::shell {
namespace {

class UserNameTest : public ::testing::Test {
 protected:
  UserNameTest() {
    t_.app.settings_directory = "/cfg";
    t_.app.environment.login_name = "ann";
  }
  testing::TestApp t_;
};

TEST_F(UserNameTest, ReadsTheNetworkSectionOfSystemIni) {
  // Section and key match in any case and with blanks around them. Quotes round the value are
  // dropped, and a key before the first section does not count.
  struct Case {
    const char* file;
    const char* expected;
  } cases[] = {
      {"[network]\r\nusername=Ann Smith\r\n", "Ann Smith"},
      {"[boot]\r\nusername=wrong\r\n[Network]\r\nUserName = Bob \r\n", "Bob"},
      {"[ network ]\nUSERNAME=\"Cy Young\"\n", "Cy Young"},
      {"[network]\r\n;username=commented\r\nusername=D\xE9sir\xE9\r\n",
       "D\xE9sir\xE9"},
      // Absent or empty: the login name.
      {"[network]\r\nusername=\r\n", "ann"},
      {"[network]\r\nworkgroup=x\r\n[other]\r\nusername=no\r\n", "ann"},
      {"username=outside\r\n", "ann"},
      {"", "ann"},
  };
  for (const Case& c : cases) {
    // The same path gets new contents each round, so a name kept from the round before would fail.
    t_.files.AddFile("/cfg/system.ini", c.file);
    EXPECT_EQ(UserName(t_.app), c.expected) << c.file;
  }
}

TEST_F(UserNameTest, FallsBackToTheLoginNameWithoutTheFile) {
  EXPECT_EQ(UserName(t_.app), "ann");
  // A directory under that name counts as no file.
  t_.files.AddDirectory("/cfg/system.ini");
  EXPECT_EQ(UserName(t_.app), "ann");
  t_.app.environment.login_name.clear();
  EXPECT_EQ(UserName(t_.app), "");
  // Falling back is no error, so the user sees no message.
  EXPECT_TRUE(t_.TakeMessages().empty());
}

}  // namespace
}  // namespace lexora::shell
