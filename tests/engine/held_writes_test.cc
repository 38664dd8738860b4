#include "engine/held_writes.h"

#include <string>
#include <vector>

#include "engine/database_fixture.h"
#include "engine/occurrence_file.h"
#include "engine/term_index.h"
#include "shell/message_numbers.h"

namespace lexora::engine {
namespace {

class HeldWritesTest : public DatabaseTest {};

// The index files of a database held by this program reach the disk when
// flushed. On a full disk the flush asks 329 like any file that grows, and
// Cancel keeps the writes for the next flush, which writes them whole.
TEST_F(HeldWritesTest, AFullDiskAsksAndCancelKeepsTheWritesForLater) {
  auto db = NewState();
  ASSERT_TRUE(engine::CreateDatabase(app_, *db));
  TakeMessages();
  const std::string occ_before = ReadFile(PathOf("occ"));
  const std::string trm_before = ReadFile(PathOf("trm"));
  const std::vector<uint8_t> lists(9000, 0x5A);
  ASSERT_TRUE(db->occurrences.file->WriteAt(occ_before.size(), lists));
  const std::vector<uint8_t> page(trm_before.size(), 0x33);
  ASSERT_TRUE(db->term_index.trm->WriteAt(trm_before.size(), page));
  EXPECT_EQ(ReadFile(PathOf("occ")), occ_before);
  EXPECT_EQ(ReadFile(PathOf("trm")), trm_before);

  platform_.files.set_free_space(100);
  app_.messages.reply_value = shell::kBtnCancel;
  EXPECT_FALSE(FlushOccurrenceFile(app_, db->occurrences));
  EXPECT_FALSE(FlushTermIndex(app_, db->term_index));
  EXPECT_EQ(TakeMessages(),
            (std::vector<unsigned>{shell::kMsgDiskFull, shell::kMsgDiskFull}));
  EXPECT_LT(ReadFile(PathOf("occ")).size(), occ_before.size() + lists.size());

  platform_.files.clear_disk_full();
  ASSERT_TRUE(FlushOccurrenceFile(app_, db->occurrences));
  ASSERT_TRUE(FlushTermIndex(app_, db->term_index));
  EXPECT_TRUE(TakeMessages().empty());
  EXPECT_EQ(ReadFile(PathOf("occ")),
            occ_before + std::string(lists.begin(), lists.end()));
  EXPECT_EQ(ReadFile(PathOf("trm")).substr(trm_before.size()),
            std::string(page.begin(), page.end()));
  CloseDatabase(app_, *db);
}

}  // namespace
}  // namespace lexora::engine
