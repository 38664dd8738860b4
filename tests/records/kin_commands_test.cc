/*
 * Runs the kinship commands on a test database and checks the records at both ends of each link.
 * Records are linked by name: the parents and children texts hold the names of other records, so
 * linking, renaming or deleting has to change the other record as well. A test makes records with
 * MakeBook, moves between them with Show, runs a command and reads the outcome with Stored, which
 * itself changes the current record. Adopt and imprint take two steps: the command opens a dialog
 * on the record of origin, and accepting it links the record that is current by then.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/free_space_table.h"
#include "engine/hit_list_state.h"
#include "record_ops_fixture.h"
#include "records/delete_record.h"
#include "records/field_reference.h"
#include "records/kin_dialogs.h"
#include "records/kin_find.h"
#include "records/kin_lists.h"
#include "records/kin_rename.h"
#include "search/find_kin.h"
#include "search/hit_list_stack.h"
#include "shell/message_numbers.h"
#include "shell/text.h"

namespace lexora::records {
namespace {

class KinTest : public RecordOpsTest {
 protected:
  // Has to come before the test bodies: without a kin hook in app_, a reference FROM kin gives
  // only empty text.
  KinTest() { InstallKinship(app_); }

  // A Book with `title`, named `name` unless that is empty; returns its
  // number and leaves it current.
  uint32_t MakeBook(const std::string& title, const std::string& name) {
    // EXPECT and not ASSERT, since a function that returns a value can't use ASSERT. The title
    // goes into the command unquoted, so keep it to plain words.
    EXPECT_TRUE(Run("RecordCreate(Book)"));
    EXPECT_TRUE(Run("Insert(" + title + ")"));
    if (!name.empty()) {
      EXPECT_TRUE(Run("RecordName(" + name + ")"));
    }
    return CurrentNumber();
  }

  // Makes record `number` current, adding it to the hit list if needed.
  void Show(uint32_t number) {
    // Leaves the record first, so that its edits are stored before the position moves. A failed
    // ASSERT here ends only Show, and the test goes on.
    ASSERT_TRUE(LeaveRecord(app_, db(), false));
    auto& list = db().hit_list.list;
    auto it = std::find(list.begin(), list.end(), number);
    if (it == list.end()) {
      AddToHitList(db(), number);
    } else {
      // The position counts from 0 and is an index into the list.
      db().hit_list.position = static_cast<uint32_t>(it - list.begin());
    }
    ShowCurrentRecord(app_, db());
    ASSERT_EQ(CurrentNumber(), number);
  }

  // The stored record `number` as the current one.
  const CurrentRecord& Stored(uint32_t number) {
    // The result refers to the one current record, so the next Show or Stored changes what it
    // reads. Copy a value that is needed later.
    Show(number);
    return record();
  }

  void LeaveAndCheckIndex() {
    // An edit still pending would not be in the stored record yet, so it is stored before the
    // index is compared.
    ASSERT_TRUE(LeaveRecord(app_, db(), false));
    ExpectIndexConsistent();
  }

  int Stacked() { return search::StackedCount(app_, db().hit_list); }
};

// A link needs a name at both ends, so begetting from a nameless record has to name the parent as
// well as the child.
TEST_F(KinTest, BegetFromANamelessRecordNamesBoth) {
  uint32_t parent = MakeBook("Series", "");
  ASSERT_TRUE(Run("KinBegetChild(Entry)"));
  uint32_t child = CurrentNumber();
  ASSERT_NE(child, parent);
  std::string child_name = record().record_name;
  EXPECT_FALSE(child_name.empty());
  EXPECT_EQ(record().record_type, "Entry");
  // The child is still an unsaved edit here; it is stored when Stored(parent) leaves it.
  EXPECT_NE(db().record_flags & engine::kRecordModified, 0);
  std::string parent_name = Stored(parent).record_name;
  EXPECT_FALSE(parent_name.empty());
  EXPECT_EQ(record().children, child_name);
  EXPECT_EQ(Stored(child).parents, parent_name);
  EXPECT_EQ(record().record_name, child_name);
  LeaveAndCheckIndex();
}

TEST_F(KinTest, FindChildrenSkipsNamesWithoutARecord) {
  uint32_t a = MakeBook("First", "Vol_A");
  uint32_t dead = MakeBook("Gone", "Vol_Dead");
  uint32_t b = MakeBook("Second", "Vol_B");
  Show(dead);
  ASSERT_TRUE(Run("RecordDelete"));
  uint32_t parent = MakeBook("Series", "Series");
  // The first argument is the parents, the second the children. Of the four names only Vol_B and
  // vol_a lead to a record, the latter in spite of its case.
  ASSERT_TRUE(Run("ModifyKin(\"\", \"Vol_B Vol_Dead Nobody vol_a\")"));
  std::vector<uint32_t> before = db().hit_list.list;
  int stacked = Stacked();
  ASSERT_TRUE(Run("KinFindChildren"));
  // In the order of the names, the deleted and unknown ones left out.
  EXPECT_EQ(db().hit_list.list, (std::vector<uint32_t>{b, a}));
  EXPECT_EQ(CurrentNumber(), b);
  EXPECT_EQ(Stacked(), stacked + 1);
  // The list found from stands on the stack.
  ASSERT_TRUE(search::PopHitList(app_, db().hit_list));
  EXPECT_EQ(db().hit_list.list, before);
  (void)parent;
  LeaveAndCheckIndex();
}

// One gives C and A, Two gives A and B; the second A is dropped, which leaves C, A, B in the order
// first met.
TEST_F(KinTest, FindAllChildrenCollectsWithoutRepeats) {
  uint32_t a = MakeBook("First", "Vol_A");
  uint32_t b = MakeBook("Second", "Vol_B");
  uint32_t c = MakeBook("Third", "Vol_C");
  MakeBook("One", "One");
  ASSERT_TRUE(Run("ModifyKin(\"\", \"Vol_C Vol_A\")"));
  MakeBook("Two", "Two");
  ASSERT_TRUE(Run("ModifyKin(\"\", \"vol_a Vol_B\")"));
  ASSERT_TRUE(LeaveRecord(app_, db(), false));
  ASSERT_TRUE(Run("KinFindAllChildren"));
  EXPECT_EQ(db().hit_list.list, (std::vector<uint32_t>{c, a, b}));
  LeaveAndCheckIndex();
}

TEST_F(KinTest, FindKinIsRefusedOnAFullStack) {
  MakeBook("Child", "Vol_A");
  MakeBook("Series", "Series");
  ASSERT_TRUE(Run("ModifyKin(\"\", Vol_A)"));
  ASSERT_TRUE(LeaveRecord(app_, db(), false));
  ShowCurrentRecord(app_, db());
  // Pushes until the stack refuses, whatever was on it before.
  while (search::PushHitList(app_, db().hit_list)) {
  }
  ASSERT_EQ(Stacked(), engine::kHitListStackSlots);
  std::vector<uint32_t> before = db().hit_list.list;
  uint32_t current = CurrentNumber();
  // The command counts as run even though the search is refused, so only the unchanged list and
  // record show the refusal. FindKin itself gives false.
  ASSERT_TRUE(Run("KinFindChildren"));
  EXPECT_EQ(db().hit_list.list, before);
  EXPECT_EQ(CurrentNumber(), current);
  EXPECT_EQ(record().record_name, "Series");
  EXPECT_FALSE(search::FindKin(app_, db(), {"Vol_A"}));
  EXPECT_EQ(db().hit_list.list, before);
}

// The first round names the child and links the two. The second finds the link in place and must
// add nothing, so each text still holds a single name.
TEST_F(KinTest, AdoptingTwiceDoesNotRepeatNames) {
  uint32_t child = MakeBook("Child", "");
  uint32_t origin = MakeBook("Series", "Series");
  for (int round = 0; round < 2; ++round) {
    Show(origin);
    // The dialog belongs to the record current now, the parent to be; the child is shown only
    // after it is open.
    ASSERT_TRUE(Run("KinAdopt"));
    KinLinkModel* dialog = OpenKinLinkDialog(app_);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->dialog_id(), KinLinkModel::kAdoptDialog);
    EXPECT_TRUE(ui().IsOpen(*dialog));
    // A second call only beeps.
    size_t beeps = ui().beeps().size();
    ASSERT_TRUE(Run("KinAdoptChild"));
    EXPECT_EQ(ui().beeps().size(), beeps + 1);
    // Still the same dialog: the second call opened no other.
    EXPECT_EQ(OpenKinLinkDialog(app_), dialog);
    Show(child);
    ASSERT_TRUE(AcceptKinLinkDialog(app_));
    EXPECT_EQ(OpenKinLinkDialog(app_), nullptr);
    EXPECT_TRUE(ui().open_modeless().empty());
    EXPECT_EQ(CurrentNumber(), child);
  }
  std::string child_name = record().record_name;
  EXPECT_FALSE(child_name.empty());
  EXPECT_EQ(record().parents, "Series");
  EXPECT_EQ(Stored(origin).children, child_name);
  LeaveAndCheckIndex();
}

// Imprinting is adoption the other way round: the record of origin becomes the child of the
// others. Only the nameless record takes the common name, while the second keeps "Named".
TEST_F(KinTest, ImprintAllTheHitListWithACommonName) {
  uint32_t a = MakeBook("First", "");
  uint32_t b = MakeBook("Second", "Named");
  uint32_t origin = MakeBook("Volume", "Volume");
  Show(origin);
  ASSERT_TRUE(Run("KinImprint"));
  KinLinkModel* dialog = OpenKinLinkDialog(app_);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->dialog_id(), KinLinkModel::kImprintDialog);
  EXPECT_FALSE(dialog->common_name().empty());
  // A common name is proposed at once, but naming stays disabled until the whole hit list is
  // chosen.
  EXPECT_FALSE(dialog->naming_enabled());
  dialog->SetAllHitList(true);
  dialog->SetUniqueNames(false);
  EXPECT_TRUE(dialog->common_name_enabled());
  // Spaces part the names in a kin text, so a name can't contain any.
  dialog->SetCommonName("not a name");
  EXPECT_FALSE(AcceptKinLinkDialog(app_));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgIllegalName});
  ASSERT_EQ(OpenKinLinkDialog(app_), dialog);  // stays open
  dialog->SetCommonName("elders");
  ASSERT_TRUE(AcceptKinLinkDialog(app_));
  // The name typed as "elders" is stored with a capital, and the parents of the origin use that
  // form.
  EXPECT_EQ(Stored(a).record_name, "Elders");
  EXPECT_EQ(record().children, "Volume");
  EXPECT_EQ(Stored(b).children, "Volume");
  EXPECT_EQ(Stored(origin).parents, "Elders Named");
  LeaveAndCheckIndex();
}

TEST_F(KinTest, TheLinkDialogActsOnlyInItsOwnDatabase) {
  uint32_t child = MakeBook("Child", "Child");
  MakeBook("Series", "Series");
  ASSERT_TRUE(Run("KinAdopt"));
  ASSERT_NE(OpenKinLinkDialog(app_), nullptr);
  Show(child);
  // With no active database the accept fails and also closes the dialog, whereas an illegal name
  // leaves it open for another try.
  app_.active_database = nullptr;
  EXPECT_FALSE(AcceptKinLinkDialog(app_));
  EXPECT_EQ(OpenKinLinkDialog(app_), nullptr);
  app_.active_database = db_state_.get();
  EXPECT_EQ(record().parents, "");
}

TEST_F(KinTest, AdoptAllWithUniqueNames) {
  uint32_t a = MakeBook("First", "");
  uint32_t b = MakeBook("Second", "");
  uint32_t origin = MakeBook("Series", "Series");
  ASSERT_TRUE(Run("KinAdopt"));
  KinLinkModel* dialog = OpenKinLinkDialog(app_);
  ASSERT_NE(dialog, nullptr);
  // Unique names are the default, so each nameless record gets a name of its own. The origin is in
  // the hit list too and must be passed over.
  dialog->SetAllHitList(true);
  ASSERT_TRUE(AcceptKinLinkDialog(app_));
  std::string name_a = Stored(a).record_name;
  std::string name_b = Stored(b).record_name;
  EXPECT_FALSE(name_a.empty());
  EXPECT_NE(name_a, name_b);
  EXPECT_EQ(record().parents, "Series");
  EXPECT_EQ(Stored(origin).children, name_a + " " + name_b);
  EXPECT_EQ(record().parents, "");  // not its own kin
  LeaveAndCheckIndex();
}

TEST_F(KinTest, AbandonAllChildrenWithShift) {
  MakeBook("Series", "Series");
  ASSERT_TRUE(Run("KinBegetChild(Book)"));
  uint32_t first = CurrentNumber();
  // Begetting made the child current; Series, made first, is at the front of the list and has to
  // be shown again before the next child.
  Show(db().hit_list.list[0]);
  ASSERT_TRUE(Run("KinBegetChild(Book)"));
  uint32_t second = CurrentNumber();
  uint32_t parent = db().hit_list.list[0];
  Show(parent);
  ASSERT_EQ(KinNames(record().children).size(), 2u);
  std::vector<uint32_t> before = db().hit_list.list;
  // With Shift held all children are let go at once, with no choice in the dialog.
  ui().set_shift_held(true);
  ASSERT_TRUE(Run("KinAbandonChild"));
  ui().set_shift_held(false);
  EXPECT_EQ(CurrentNumber(), parent);
  // Trimmed because taking out a name can leave the blanks that parted the names.
  EXPECT_EQ(shell::TrimWhiteSpace(record().children), "");
  EXPECT_NE(db().record_flags & engine::kRecordModified, 0);
  EXPECT_EQ(db().hit_list.list, before);
  EXPECT_EQ(Stored(first).parents, "");
  EXPECT_EQ(Stored(second).parents, "");
  LeaveAndCheckIndex();
}

// Adopts the child from two parents in turn, then lets go of one. The order of adoption gives the
// order in the dialog.
TEST_F(KinTest, AbandonOneParentChosenInTheDialog) {
  uint32_t mother = MakeBook("Mother", "Mother");
  uint32_t father = MakeBook("Father", "Father");
  uint32_t child = MakeBook("Child", "Child");
  for (uint32_t parent : {mother, father}) {
    Show(parent);
    ASSERT_TRUE(Run("KinAdopt"));
    Show(child);
    ASSERT_TRUE(AcceptKinLinkDialog(app_));
  }
  EXPECT_EQ(record().parents, "Mother Father");
  // Cancel changes nothing.
  ASSERT_TRUE(Run("KinAbandonParent"));
  EXPECT_EQ(record().parents, "Mother Father");
  ui().SetDialogHandler(KinChooseModel::kDialogId, [](platform::DialogModel&
                                                          d) {
    auto& choose = static_cast<KinChooseModel&>(d);
    EXPECT_EQ(choose.names(), (std::vector<std::string>{"Mother", "Father"}));
    // Counts from 0, so 1 is Father; returning true accepts the choice.
    choose.Select(1);
    return true;
  });
  ASSERT_TRUE(Run("KinAbandonParent"));
  // Only the name is cut out: "Mother Father" becomes "Mother " with the blank kept.
  EXPECT_EQ(record().parents, "Mother ");
  EXPECT_EQ(Stored(father).children, "");
  EXPECT_EQ(Stored(mother).children, "Child");
  LeaveAndCheckIndex();
}

TEST_F(KinTest, AbandonWithoutFindableKinReports) {
  MakeBook("Series", "Series");
  ASSERT_TRUE(Run("ModifyKin(Nobody, Ghost)"));
  // Empties the messages so far, so that the next check sees only those of the command under test.
  TakeMessages();
  ASSERT_TRUE(Run("KinAbandonChild"));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgNoChildrenFound});
  ASSERT_TRUE(Run("KinAbandonParent"));
  EXPECT_EQ(TakeMessages(), std::vector<unsigned>{shell::kMsgNoParentsFound});
  // Names that lead to no record are reported but stay in the text.
  EXPECT_EQ(record().children, "Ghost");
}

TEST_F(KinTest, RenameDeleteAndUndeleteFollowThroughToTheChildren) {
  uint32_t parent = MakeBook("Series", "Series");
  ASSERT_TRUE(Run("KinBegetChild(Book)"));
  uint32_t child = CurrentNumber();
  std::string child_name = record().record_name;
  Show(parent);
  ASSERT_TRUE(Run("RecordName(Saga)"));
  EXPECT_EQ(CurrentNumber(), parent);
  EXPECT_EQ(record().record_name, "Saga");
  EXPECT_EQ(Stored(child).parents, "Saga");
  LeaveAndCheckIndex();

  Show(parent);
  // Taken before the deletion, which makes the offset in the table negative. It is the only way
  // below to find the freed block again.
  int64_t offset = engine::RecordOffset(db().offsets, parent);
  ASSERT_TRUE(Run("RecordDelete"));
  EXPECT_LT(engine::RecordOffset(db().offsets, parent), 0);
  EXPECT_EQ(shell::TrimWhiteSpace(Stored(child).parents), "");
  LeaveAndCheckIndex();

  int entry = -1;
  for (size_t i = 0; i < db().free_space->entries.size(); ++i) {
    if (db().free_space->entries[i].offset == offset) entry = int(i);
  }
  ASSERT_GE(entry, 0);
  // Takes the index in the free space table, not a record number.
  ASSERT_TRUE(RestoreDeletedRecord(app_, db(), entry));
  EXPECT_EQ(record().record_name, "Saga");
  EXPECT_EQ(record().children, child_name);
  // Read back instead of assuming that the record has its old number.
  uint32_t restored = CurrentNumber();
  // Restoring links the child again, by the name the parent had when deleted.
  EXPECT_EQ(Stored(child).parents, "Saga");
  Show(restored);
  LeaveAndCheckIndex();
}

TEST_F(KinTest, FieldReferencesFromKinJoinTheirFields) {
  MakeBook("First volume", "Vol_A");
  MakeBook("Untitled", "Vol_B");
  ASSERT_TRUE(Run("RecordChangeType(Loose)"));
  MakeBook("Second volume", "Vol_C");
  MakeBook("Series", "Series");
  // Ghost has no record and adds neither a text nor a delimiter, so the two titles are joined by a
  // single "; ".
  ASSERT_TRUE(Run("ModifyKin(\"\", \"Vol_A Ghost Vol_C\")"));
  // An unsaved edit of the record survives the reading of its kin.
  record().fields[0].SetStoredText("Edited");
  std::vector<uint32_t> list = db().hit_list.list;
  uint32_t position = db().hit_list.position;
  int stacked = Stacked();
  std::string text;
  ASSERT_TRUE(FieldReferenceText(app_, db(),
                                 "Title FROM Children DELIMITER \"; \"",
                                 /*allow_kin=*/true, &text));
  EXPECT_EQ(text, "First volume; Second volume");
  ASSERT_TRUE(
      FieldReferenceText(app_, db(), "{Title FROM Children}", true, &text));
  EXPECT_EQ(text, "First volume\r\nSecond volume");
  // No parents is no failure: the call gives true and clears the text left by the call before.
  ASSERT_TRUE(
      FieldReferenceText(app_, db(), "Title FROM Parents", true, &text));
  EXPECT_EQ(text, "");
  // Reading the kin means loading other records, so the list, the position, the stack and the
  // unsaved edit must all be as they were.
  EXPECT_EQ(db().hit_list.list, list);
  EXPECT_EQ(db().hit_list.position, position);
  EXPECT_EQ(Stacked(), stacked);
  EXPECT_EQ(record().record_name, "Series");
  EXPECT_EQ(record().fields[0].StoredText(), "Edited");
  EXPECT_NE(db().record_flags & engine::kRecordModified, 0);
}

// Blanks and line breaks are kept just as typed. Unlike adopting, this changes one end only: Other
// is named as a parent but gets no child.
TEST_F(KinTest, ModifyKinStoresTheTextsAsTheyAre) {
  uint32_t other = MakeBook("Other", "Other");
  MakeBook("Series", "Series");
  ModifyKinModel dialog(db());
  EXPECT_TRUE(dialog.ok_enabled());
  dialog.SetParents("Other");
  dialog.SetChildren("  Kid\r\nKid_2 ");
  ASSERT_TRUE(dialog.Ok());
  EXPECT_EQ(record().parents, "Other");
  EXPECT_EQ(record().children, "  Kid\r\nKid_2 ");
  EXPECT_NE(db().record_flags & engine::kRecordModified, 0);
  // Headless, the dialog answers Cancel.
  ASSERT_TRUE(Run("ModifyKin"));
  EXPECT_EQ(record().parents, "Other");
  // No kin record is changed.
  EXPECT_EQ(Stored(other).children, "");
  LeaveAndCheckIndex();
}

}  // namespace
}  // namespace lexora::records
