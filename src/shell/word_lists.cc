/*
 * Turns list files into blocks of NUL-terminated entries and writes such blocks back. ReadList
 * checks, filters and decodes a file for both start-up and single loads; LoadStartupList adds the
 * path, the write protection and the checksum, and WriteWordList reverses the decoding of line
 * breaks. Start-up puts its results in app.word_lists, where the stopword file leaves a path and a
 * checksum but no block.
 */
#include "shell/word_lists.h"

#include <memory>

#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/checksum.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/string_table.h"
#include "shell/text.h"
#include "shell/text_lines.h"

namespace lexora::shell {
namespace {

// Carriers of line breaks inside one entry of a list file.
constexpr char kCarriedReturn = '\x0E';
constexpr char kCarriedLineFeed = '\x0F';

// kNothing is a missing file or one without entries; kFailed is a file that was found but is too
// big or could not be opened. Start-up relies on the difference to know when a list must not be
// saved.
enum class ListRead { kLoaded, kNothing, kFailed };

// Leaves *block untouched until the file has passed the size and open checks, then replaces its
// contents.
ListRead ReadList(AppState& app, const std::string& path, bool lower_case,
                  std::string* block) {
  platform::FileInfo info = app.platform.files->Stat(path);
  if (!info.exists) return ListRead::kNothing;
  if (!info.is_directory && info.size > kMaxWordListSize) {
    ShowMessage(app, kFrameWindow, kBtnOk, kMsgTooBig, {path});
    return ListRead::kFailed;
  }
  std::unique_ptr<TextLines> source = OpenTextLines(app, path);
  if (source == nullptr) return ListRead::kFailed;
  // Expanding a packed file may have made it too big after all.
  if (static_cast<uint64_t>(source->size()) > kMaxWordListSize) {
    ShowMessage(app, kFrameWindow, kBtnOk, kMsgTooBig, {path});
    return ListRead::kFailed;
  }
  block->clear();
  std::string line;
  while (source->ReadLine(&line)) {
    // An empty line must not reach the block, where it would mark the end of the list. The comment
    // signs count only as the very first character, so a line with a blank before '#' is an entry.
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    for (char& c : line) {
      if (c == kCarriedReturn) {
        c = '\r';
      } else if (c == kCarriedLineFeed) {
        c = '\n';
      }
    }
    if (lower_case) line = ToLower(line);
    *block += line;
    *block += '\0';
  }
  // Tested before the closing NUL is added, since the block is never empty after it.
  if (block->empty()) return ListRead::kNothing;
  *block += '\0';
  return ListRead::kLoaded;
}

std::string StartFileName(unsigned id, std::string_view fallback) {
  std::optional<std::string_view> name = LoadString(id);
  return std::string(name ? *name : fallback);
}

// A list of start-up. With `empty_when_missing` a list whose file is missing
// or holds no entry starts empty, so that what is added is saved there.
std::optional<WordList> LoadStartupList(AppState& app, unsigned id,
                                        std::string_view fallback,
                                        bool lower_case,
                                        bool empty_when_missing) {
  WordList list;
  list.path = FindStartFile(app, StartFileName(id, fallback));
  switch (ReadList(app, list.path, lower_case, &list.block)) {
    case ListRead::kLoaded:
      list.read_only = app.platform.files->Stat(list.path).read_only;
      break;
    case ListRead::kNothing:
      if (!empty_when_missing) return std::nullopt;
      // A file that exists without entries keeps its path; a missing one is redirected to where it
      // can be written. The path may change here, so the read-only state is asked for afterwards.
      if (!app.platform.files->Exists(list.path)) {
        list.path = WritableStartFile(app, list.path);
      }
      list.block.assign(1, '\0');
      list.read_only = app.platform.files->Stat(list.path).read_only;
      break;
    case ListRead::kFailed:
      if (!empty_when_missing) return std::nullopt;
      // Saving the empty list would destroy a file that holds entries.
      list.block.assign(1, '\0');
      list.read_only = true;
      break;
  }
  // Taken over the decoded and perhaps lower-cased block, not over the file's bytes, so it
  // compares only with a block in the same form.
  list.checksum = WordListChecksum(list.block);
  return list;
}

}  // namespace

std::optional<std::string> LoadWordList(AppState& app, const std::string& path,
                                        bool lower_case) {
  std::string block;
  if (ReadList(app, path, lower_case, &block) != ListRead::kLoaded) {
    return std::nullopt;
  }
  return block;
}

uint32_t WordListChecksum(std::string_view block) { return Checksum32(block); }

void LoadStartupWordLists(AppState& app) {
  WordLists& lists = app.word_lists;

  lists.stopword_path =
      FindStartFile(app, StartFileName(kTextStopwordFile, kStopwordFile));
  // The checksum stays 0 when the file is missing, is a directory or cannot be read.
  lists.stopword_checksum = 0;
  platform::FileInfo info = app.platform.files->Stat(lists.stopword_path);
  std::string text;
  if (info.exists && !info.is_directory &&
      platform::ReadWholeFile(*app.platform.files, lists.stopword_path,
                              &text)) {
    lists.stopword_checksum = Checksum32Text(text);
  }

  // Synonyms are the only list lower-cased here. Names and ignore pass false for the last
  // argument, so they have no value when their file gives no entries or cannot be loaded.
  lists.synonyms = LoadStartupList(app, kTextSynonymFile, kSynonymFile,
                                   /*lower_case=*/true,
                                   /*empty_when_missing=*/true);
  lists.glossary =
      LoadStartupList(app, kTextGlossaryFile, kGlossaryFile, false, true);
  lists.names = LoadStartupList(app, kTextNameFile, kNameFile, false, false);
  lists.ignore =
      LoadStartupList(app, kTextIgnoreFile, kIgnoreFile, false, false);
  lists.searches =
      LoadStartupList(app, kTextSearchesFile, kSearchesFile, false, true);
}

bool WriteWordList(AppState& app, const WordList& list) {
  std::string contents;
  // An entry "a", CR, LF, "b" goes out as "a", 0x0E, 0x0F, "b" and then a real CR LF; with its
  // breaks unchanged it would come back as two entries. The loop changes a copy of each character,
  // so the list itself stays as it was.
  for (const std::string& entry : WordListEntries(list.block)) {
    for (char c : entry) {
      if (c == '\r') {
        c = kCarriedReturn;
      } else if (c == '\n') {
        c = kCarriedLineFeed;
      }
      contents += c;
    }
    contents += "\r\n";
  }
  // Starts as kCreate so that an empty path, which never reaches WriteWholeFile, is reported as a
  // file that cannot be opened.
  platform::WriteStep failed = platform::WriteStep::kCreate;
  if (list.path.empty() ||
      !platform::WriteWholeFile(*app.platform.files, list.path, contents,
                                &failed)) {
    ShowMessage(app, kFrameWindow, kBtnOk,
                failed == platform::WriteStep::kCreate ? kMsgCannotOpen
                                                       : kMsgCannotWrite,
                {list.path});
    return false;
  }
  return true;
}

std::vector<std::string> WordListEntries(std::string_view block) {
  std::vector<std::string> entries;
  size_t i = 0;
  while (i < block.size()) {
    size_t end = block.find('\0', i);
    // A last entry without its NUL is still taken, up to the end of the block.
    if (end == std::string_view::npos) end = block.size();
    if (end == i) break;  // the empty line that ends the list
    entries.emplace_back(block.substr(i, end - i));
    i = end + 1;
  }
  return entries;
}

std::string WordListBlock(const std::vector<std::string>& entries) {
  std::string block;
  for (const std::string& entry : entries) {
    std::string_view kept(entry);
    // Cuts the entry at its first NUL; without one, find gives npos and the whole entry is kept.
    kept = kept.substr(0, kept.find('\0'));
    if (kept.empty()) continue;
    block += kept;
    block += '\0';
  }
  // This NUL is the empty line that ends the list, and for no entries it is the whole block.
  block += '\0';
  return block;
}

}  // namespace lexora::shell
