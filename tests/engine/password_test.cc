/*
 * Checks the password kept in a database header: how it is stored, when it is asked for, when it
 * locks the database, and how the user's answer is judged. The first two tests work on a bare
 * header; the last sends VerifyPassword through the input box of the headless platform, with
 * answers queued beforehand.
 */
#include "engine/password.h"

#include <string>

#include "engine/tex_header.h"
#include "engine_fixture.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

TEST(PasswordTest, ScrambledInTheHeaderAndBackInClear) {
  for (std::string password :
       {"", "a", "secret", "_always", "elevenchars", "\xA7\xA8\xA9"}) {
    TexHeader header = NewHeader();
    SetHeaderPassword(header, password);
    EXPECT_EQ(HeaderPassword(header), password);
    if (!password.empty()) {
      // Only the first byte is compared, which is enough to show that the text is not stored in
      // clear; an empty password has no such byte.
      EXPECT_NE(header.password[0], static_cast<uint8_t>(password[0]));
    }
    // The stored form ends where the text does.
    EXPECT_EQ(header.password[password.size()], 0) << password;
  }
  TexHeader header = NewHeader();
  // The header keeps 11 characters, so the twelfth is dropped without an error.
  SetHeaderPassword(header, "twelve-chars");
  EXPECT_EQ(HeaderPassword(header), "twelve-char");
}

TEST(PasswordTest, WhenItIsAskedAndWhenItLocks) {
  // A password is asked for if the flag says so or if it begins with "_". It locks unless changes
  // are allowed. The two are independent, and an empty password does neither, whatever the flags.
  struct Case {
    const char* password;
    uint8_t flags;
    bool asked;
    bool locked;
  } cases[] = {
      {"", kHeaderAskPassword, false, false},
      {"pw", 0, false, true},
      {"pw", kHeaderChangesAllowed, false, false},
      {"pw", kHeaderAskPassword, true, true},
      {"_pw", 0, true, true},
      {"_pw", kHeaderChangesAllowed, true, false},
  };
  for (const Case& c : cases) {
    TexHeader header = NewHeader();
    header.flags = c.flags;
    SetHeaderPassword(header, c.password);
    EXPECT_EQ(PasswordIsAsked(header), c.asked) << c.password;
    EXPECT_EQ(LockedByPassword(header), c.locked) << c.password;
  }
  EXPECT_TRUE(PasswordsMatch("Secret", "sECRET"));
  EXPECT_FALSE(PasswordsMatch("secret", "secrets"));
}

class VerifyPasswordTest : public EngineTest {};

TEST_F(VerifyPasswordTest, AsksOnlyWhenNeededAndComparesWithoutCase) {
  db_.header = NewHeader();
  EXPECT_TRUE(VerifyPassword(app_, db_));  // no password: no box

  SetHeaderPassword(db_.header, "lower");
  EXPECT_TRUE(VerifyPassword(app_, db_));  // not asked for

  db_.header.flags = kHeaderAskPassword;
  platform_.ui.QueueInput("LOWER");
  EXPECT_TRUE(VerifyPassword(app_, db_));
  // A count of one also proves that the two calls above opened no box.
  ASSERT_EQ(platform_.ui.input_boxes().size(), 1u);
  platform_.ui.QueueInput("lowe");
  EXPECT_FALSE(VerifyPassword(app_, db_));
  platform_.ui.QueueInput(std::nullopt);  // cancelled
  EXPECT_FALSE(VerifyPassword(app_, db_));

  // A password beginning with "_" is asked for without the flag.
  db_.header.flags = kHeaderChangesAllowed;
  SetHeaderPassword(db_.header, "_hidden");
  platform_.ui.QueueInput("_HIDDEN");
  EXPECT_TRUE(VerifyPassword(app_, db_));
  // Four boxes: the right answer, the short one, the cancelled one and this one.
  ASSERT_EQ(platform_.ui.input_boxes().size(), 4u);
  const platform::InputBoxModel& box = platform_.ui.input_boxes().back();
  EXPECT_TRUE(box.hide_text);
  // The box accepts no more characters than the header can keep.
  EXPECT_EQ(box.max_chars, 11);
  EXPECT_EQ(box.caption, "Verify Password");
}

}  // namespace
}  // namespace lexora::engine
