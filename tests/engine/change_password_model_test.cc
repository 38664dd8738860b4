/*
 * Covers changing a database password at two levels. The model is built from a file header, holds
 * the boxes and checks, and writes to a header in Ok, which refuses while OkEnabled is false.
 * RunChangePassword goes around it: it first leaves the current record, then runs the dialog, and
 * changes the header of the database when the dialog ends with OK. The dialog is answered by a
 * handler that stands for the user, or is cancelled when there is none.
 */
#include "engine/change_password_model.h"

#include <string>

#include "engine/password.h"
#include "engine_fixture.h"
#include "gtest/gtest.h"

namespace lexora::engine {
namespace {

using Model = ChangePasswordModel;

TEST(ChangePasswordModelTest, ChecksAndFocusComeFromTheHeader) {
  TexHeader header = NewHeader();
  Model fresh(header);
  // Without a password there is no old one to ask for, so the focus goes straight to the new one.
  EXPECT_EQ(fresh.initial_focus(), Model::kNewPassword);
  EXPECT_FALSE(fresh.checked(Model::kVerifyWhenOpening));
  EXPECT_FALSE(fresh.checked(Model::kAllowChanges));

  SetHeaderPassword(header, "secret");
  header.flags = kHeaderAskPassword | kHeaderChangesAllowed;
  Model protected_db(header);
  EXPECT_EQ(protected_db.initial_focus(), Model::kOldPassword);
  EXPECT_TRUE(protected_db.checked(Model::kVerifyWhenOpening));
  EXPECT_TRUE(protected_db.checked(Model::kAllowChanges));
  // The boxes start empty: the current password is never put in one.
  EXPECT_EQ(protected_db.text(Model::kOldPassword), "");
  EXPECT_EQ(protected_db.status_text(), "Change Password");
}

TEST(ChangePasswordModelTest, OkNeedsTheOldPasswordAndAMatchingVerification) {
  TexHeader header = NewHeader();
  SetHeaderPassword(header, "secret");
  struct Case {
    const char* old_password;
    const char* new_password;
    const char* verify;
    bool enabled;
  } cases[] = {
      {"secret", "new", "new", true},
      {"SECRET", "New", "nEW", true},  // both compared without case
      {"secre", "new", "new", false},
      {"", "new", "new", false},
      {"secret", "new", "news", false},
      {"secret", "", "", true},  // removes the password
  };
  // OK needs both conditions: the old box matches the password in the header, and the new box
  // matches the verification. Two empty new boxes match as well. Each row gets a new model, so no
  // text is carried over.
  for (const Case& c : cases) {
    Model model(header);
    model.SetText(Model::kOldPassword, c.old_password);
    model.SetText(Model::kNewPassword, c.new_password);
    model.SetText(Model::kVerifyPassword, c.verify);
    EXPECT_EQ(model.OkEnabled(), c.enabled)
        << c.old_password << "/" << c.new_password << "/" << c.verify;
  }
}

TEST(ChangePasswordModelTest, BoxesHoldElevenCharacters) {
  Model model(NewHeader());
  // Fourteen characters go in and the first eleven stay.
  model.SetText(Model::kNewPassword, "abcdefghijklmn");
  EXPECT_EQ(model.text(Model::kNewPassword), "abcdefghijk");
  // An id that belongs to no box is ignored, and reading it gives an empty text.
  model.SetText(999, "x");
  EXPECT_EQ(model.text(999), "");
}

TEST(ChangePasswordModelTest, OkSetsPasswordAndFlags) {
  // Each check box sets its own flag. A password that starts with an underscore sets
  // kHeaderAskPassword even with the box clear, as the first "_under" row shows. The flag for
  // changes follows its box even when the password is empty.
  struct Case {
    const char* new_password;
    bool verify_box;
    bool allow_box;
    uint8_t flags;
  } cases[] = {
      {"plain", false, false, 0},
      {"plain", true, false, kHeaderAskPassword},
      {"plain", false, true, kHeaderChangesAllowed},
      {"_under", false, false, kHeaderAskPassword},
      {"_under", true, true, kHeaderAskPassword | kHeaderChangesAllowed},
      {"", false, true, kHeaderChangesAllowed},
  };
  for (const Case& c : cases) {
    TexHeader header = NewHeader();
    header.flags = 0x80;  // a stray bit: the dialog sets the whole byte
    // The new header has no password, so the old box can stay empty and Ok still goes through.
    Model model(header);
    model.SetText(Model::kNewPassword, c.new_password);
    model.SetText(Model::kVerifyPassword, c.new_password);
    model.SetChecked(Model::kVerifyWhenOpening, c.verify_box);
    model.SetChecked(Model::kAllowChanges, c.allow_box);
    ASSERT_TRUE(model.Ok(header)) << c.new_password;
    EXPECT_EQ(header.flags, c.flags) << c.new_password;
    EXPECT_EQ(HeaderPassword(header), c.new_password);
  }
}

TEST(ChangePasswordModelTest, OkWhileDisabledChangesNothing) {
  TexHeader header = NewHeader();
  SetHeaderPassword(header, "secret");
  // The whole encoded header is compared, so a change to the flags would show as well as one to
  // the password.
  const TexHeaderBytes before = EncodeTexHeader(header);
  Model model(header);
  model.SetText(Model::kOldPassword, "wrong");
  EXPECT_FALSE(model.Ok(header));
  EXPECT_EQ(EncodeTexHeader(header), before);
}

// Runs the complete command on a database whose password is "old". The hook is a static function,
// so its count and its answer are static too. They outlive the fixture object of a test, and SetUp
// must therefore reset them.
class RunChangePasswordTest : public EngineTest {
 protected:
  static int leaves_;
  static bool leave_result_;
  static bool Leave(shell::AppState&, DatabaseState&) {
    ++leaves_;
    return leave_result_;
  }
  void SetUp() override {
    leaves_ = 0;
    leave_result_ = true;
    db_.header = NewHeader();
    SetHeaderPassword(db_.header, "old");
  }
};
int RunChangePasswordTest::leaves_ = 0;
bool RunChangePasswordTest::leave_result_ = true;

TEST_F(RunChangePasswordTest, LeavesTheRecordAndStoresWhatOkSays) {
  app_.leave_record = Leave;
  platform_.ui.SetDialogHandler(Model::kDialogId, [](platform::DialogModel& d) {
    auto& model = static_cast<Model&>(d);
    model.SetText(Model::kOldPassword, "OLD");
    model.SetText(Model::kNewPassword, "_new");
    model.SetText(Model::kVerifyPassword, "_NEW");
    // The return value is the user's answer, true for OK. Returning OkEnabled makes the test fail
    // if the texts above were not accepted.
    return model.OkEnabled();
  });
  EXPECT_TRUE(RunChangePassword(app_, db_));
  EXPECT_EQ(leaves_, 1);
  // The spelling from the new box is stored, not the one from the verification. The underscore
  // then sets the flag below, although no box was checked.
  EXPECT_EQ(HeaderPassword(db_.header), "_new");
  EXPECT_EQ(db_.header.flags, kHeaderAskPassword);
}

TEST_F(RunChangePasswordTest, RefusedWhenTheRecordCannotBeLeftAndCancelled) {
  app_.leave_record = Leave;
  leave_result_ = false;
  EXPECT_FALSE(RunChangePassword(app_, db_));
  // Leaving the record comes first: when it is refused, the dialog is not even shown.
  EXPECT_TRUE(platform_.ui.dialogs_run().empty());

  // Headless without a handler: Cancel, and the header stays.
  leave_result_ = true;
  // Without a hook there is nothing to refuse, so the dialog does come up this time.
  app_.leave_record = nullptr;
  EXPECT_FALSE(RunChangePassword(app_, db_));
  EXPECT_EQ(platform_.ui.dialogs_run().size(), 1u);
  EXPECT_EQ(HeaderPassword(db_.header), "old");
}

}  // namespace
}  // namespace lexora::engine
