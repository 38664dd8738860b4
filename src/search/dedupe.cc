/*
 * Finds records of the hit list whose chosen contents are the same, marks them and, if the person
 * agrees, deletes the later ones of each group. DedupeHitList runs three passes: the first signs
 * the record at each list position, the second compares the signatures in pairs and marks, the
 * third deletes. They share one vector of signatures, matched to the hit list by index, so entry i
 * must go on describing the record at position i even while records are being deleted.
 */
#include "search/dedupe.h"

#include <new>
#include <vector>

#include "engine/database_lifecycle.h"
#include "engine/database_state.h"
#include "records/delete_record.h"
#include "records/shown_record.h"
#include "search/hit_list_marks.h"
#include "search/hit_list_ops.h"
#include "search/hit_list_steps.h"
#include "search/record_visit.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/log.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/progress.h"
#include "shell/run_flags.h"

namespace lexora::search {
namespace {

// While groups are marked, a Stop is noticed only at each 100th outer position: a list of 1001
// records takes 11 steps, at positions 0, 100 and so on to 1000.
constexpr size_t kPositionsPerStep = 100;
// Shorter lists are compared without a progress window.
constexpr size_t kProgressAbove = 1000;

// Signs every record of the list; false when the person stopped.
bool SignList(shell::AppState& app, engine::DatabaseState& db,
              const DedupeChoice& choice,
              std::vector<RecordSignature>* signatures) {
  const std::vector<uint32_t>& list = db.hit_list.list;
  const long count = static_cast<long>(list.size());
  bool going = true;
  shell::BeginProgress(app, db.window);
  for (size_t i = 0; i < list.size(); ++i) {
    if (!shell::StepProgress(app, shell::kTextProcessing,
                             {static_cast<long>(i) + 1, count})) {
      going = false;
      break;
    }
    // An entry that the callback does not fill keeps readable == false, so its record matches
    // nothing and is neither marked nor deleted.
    VisitRecord(app, db, list[i], [&](const records::CurrentRecord& record) {
      (*signatures)[i] = SignRecord(app, db, record, choice);
    });
  }
  shell::EndProgress(app);
  return going;
}

// Marks each group; the number of groups, or 0 when the person stopped
// (the marks made so far stay).
long MarkGroups(shell::AppState& app, engine::DatabaseState& db,
                const std::vector<RecordSignature>& signatures) {
  engine::HitListState& hits = db.hit_list;
  const size_t n = hits.count();
  const bool progress = n > kProgressAbove;
  std::vector<bool> marked(n, false);
  long groups = 0;
  bool stopped = false;
  if (progress) shell::BeginProgress(app, db.window);
  for (size_t b = 0; b < n; ++b) {
    if (b % kPositionsPerStep == 0 &&
        !shell::StepProgress(
            app, shell::kTextProcessing,
            {static_cast<long>(b) + 1, static_cast<long>(n)})) {
      stopped = true;
      break;
    }
    // Equal signatures at positions 0, 2 and 4 are all marked while b is 0 and count as one group.
    // Without this skip, 2 and 4 would be counted as a second one.
    if (marked[b]) continue;
    bool found = false;
    for (size_t j = n - 1; j > b; --j) {
      if (!signatures[j].Same(signatures[b])) continue;
      marked[j] = true;
      MarkRecord(hits, hits.list[j]);
      if (!found) {
        found = true;
        marked[b] = true;
        MarkRecord(hits, hits.list[b]);
        ++groups;
      }
    }
  }
  if (progress) shell::EndProgress(app);
  return stopped ? 0 : groups;
}

// Deletes every record whose signature equals an earlier one's.
size_t DeleteDuplicates(shell::AppState& app, engine::DatabaseState& db,
                        std::vector<RecordSignature>* signatures) {
  engine::HitListState& hits = db.hit_list;
  size_t deleted = 0;
  shell::BeginProgress(app, db.window);
  for (size_t i = 0; i < hits.count(); ++i) {
    size_t j = i + 1;
    while (j < hits.count()) {
      if (!(*signatures)[j].Same((*signatures)[i])) {
        ++j;
        continue;
      }
      if (!shell::StepProgress(app, shell::kTextDeleting,
                               {static_cast<long>(deleted)})) {
        shell::EndProgress(app);
        return deleted;
      }
      // Only a list that got shorter proves the deletion. Erasing a signature without it would
      // pair the later records with the wrong signatures.
      size_t before = hits.count();
      hits.position = static_cast<uint32_t>(j);
      records::ShowCurrentRecord(app, db);
      if (!records::DeleteShownRecord(app, db) || hits.count() == before) {
        // A record that stays (held by another user, say) keeps its place.
        ++j;
        continue;
      }
      // Keeps the signatures in step with the list, which has closed up. j stays, because the next
      // record has moved to its place: with signatures A B A A, position 2 is deleted twice and A
      // B is left.
      signatures->erase(signatures->begin() + static_cast<long>(j));
      ++deleted;
    }
  }
  shell::EndProgress(app);
  return deleted;
}

}  // namespace

bool DedupeRefused(const shell::AppState& app,
                   const engine::DatabaseState& db) {
  return (app.run_flags & shell::kRunShared) != 0 ||
         !engine::CanChange(app, db) || db.hit_list.empty();
}

DedupeOutcome DedupeHitList(shell::AppState& app, engine::DatabaseState& db,
                            const DedupeChoice& choice) {
  DedupeOutcome outcome;
  if (DedupeRefused(app, db)) return outcome;
  std::vector<RecordSignature> signatures;
  try {
    // The one entry beyond the list's records is never signed or compared.
    signatures.resize(db.hit_list.count() + 1);
  } catch (const std::bad_alloc&) {
    shell::LogExtendedValue(app, shell::kExtAllocationFailed,
                            static_cast<uint32_t>((db.hit_list.count() + 1) *
                                                  sizeof(RecordSignature)));
    shell::ShowMessage(app, db.window, shell::kBtnOk,
                       shell::kMsgNotEnoughMemory);
    return outcome;
  }
  if (!CommitRecord(app, db)) return outcome;
  // Every field is compared as stored: a derived text (formatted names, a
  // field's buttons) is not what the record holds.
  const bool switched = (db.state_flags & engine::kStateSourceView) == 0;
  // The flag is cleared at the end only if it was clear on entry, so a source view that was
  // already on stays on.
  db.state_flags |= engine::kStateSourceView;

  if (SignList(app, db, choice, &signatures)) {
    outcome.ran = true;
    // Old marks go only after the whole list is signed, so a stop during signing leaves them as
    // they were.
    ClearMarks(db.hit_list);
    outcome.groups = MarkGroups(app, db, signatures);
    if (outcome.groups == 0) {
      shell::ShowMessage(app, db.window, shell::kBtnOk,
                         shell::kMsgNoDuplicates);
    } else if (shell::ShowMessage(app, db.window, shell::kYesNoDefaultNo,
                                  shell::kMsgDuplicatesFound,
                                  {outcome.groups}) == shell::kBtnYes) {
      outcome.deleted = DeleteDuplicates(app, db, &signatures);
    } else {
      shell::ShowMessage(app, db.window, shell::kBtnOk,
                         shell::kMsgDuplicatesMarked);
    }
  }

  if (switched) db.state_flags &= ~engine::kStateSourceView;
  // Deleting moves the position and shortens the list, so the position has to be inside it again
  // before a record is shown.
  BringPositionInside(app, db.hit_list);
  ShowHitListRecord(app, db);
  return outcome;
}

}  // namespace lexora::search
