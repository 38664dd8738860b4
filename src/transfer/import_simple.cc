/*
 * Makes a record of each block of lines between blank lines, with the text in the first field of
 * the record type. ImportSimple joins the lines with CR LF and hands the block to SaveBlock at a
 * blank line, before it would outgrow kMaxImportField, and at the end of the source.
 */
#include <memory>
#include <string>

#include "engine/database_state.h"
#include "transfer/import_readers.h"
#include "transfer/import_session.h"
#include "transfer/text_source.h"

namespace lexora::transfer {
namespace {

bool IsBlankLine(const std::string& line) {
  return line.find_first_not_of(" \t") == std::string::npos;
}

// Puts the block into the first field of a new record and saves it.
bool SaveBlock(ImportSession& session, std::string* block) {
  if (!session.BeginRecord(session.settings().record_type)) return false;
  std::vector<records::FieldSlot>& fields = session.db().current_record.fields;
  if (!fields.empty()) fields.front().SetStoredText(*block);
  block->clear();
  return session.SaveRecord();
}

}  // namespace

void ImportSimple(ImportSession& session, const std::string& path) {
  std::unique_ptr<TextSource> source = session.OpenTextSource(path);
  if (source == nullptr) return;
  std::string line;
  std::string block;
  bool have_block = false;
  while (session.running() && source->ReadLine(&line)) {
    if (!session.ShowLineProgress(source->line_number())) return;
    if (IsBlankLine(line)) {
      if (have_block && !SaveBlock(session, &block)) return;
      // Further blank lines in a row then save nothing.
      have_block = false;
      continue;
    }
    // The 2 is the CR LF. A block of 63,990 bytes takes a line of 8; a line of 9 starts a new
    // record.
    size_t joined = block.size() + (have_block ? 2 : 0) + line.size();
    if (have_block && joined > kMaxImportField) {
      if (!SaveBlock(session, &block)) return;
      have_block = false;
    }
    if (have_block) block += "\r\n";
    block += line.substr(0, kMaxImportField);
    have_block = true;
  }
  if (have_block && session.running()) SaveBlock(session, &block);
}

}  // namespace lexora::transfer
