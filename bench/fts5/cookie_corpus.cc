/*
 * Turns a directory of cookie files into records. Each file is read whole, converted to
 * Windows-1252, freed of overstrikes and split at "%" lines; AddCookie then cuts each cookie into
 * paragraphs. TakeAttribution runs first on a cookie's lines and shortens them, so the author it
 * finds goes onto every paragraph that remains. Files are taken in sorted order and the limit is
 * applied last, so the same files give the same record numbers on every run.
 */
#include "fts5/cookie_corpus.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "platform/charset_1252.h"

namespace lexora::bench {
namespace {

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t\r\f\v") == std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
  size_t begin = text.find_first_not_of(" \t\r\f\v");
  if (begin == std::string_view::npos) return {};
  size_t end = text.find_last_not_of(" \t\r\f\v");
  return text.substr(begin, end - begin + 1);
}

bool StartsIndented(std::string_view line) {
  return !line.empty() && (line[0] == ' ' || line[0] == '\t');
}

// A rule of dashes alone, such as "-----", is not an attribution: something other than dashes,
// spaces and tabs has to follow.
bool IsAttribution(std::string_view line) {
  std::string_view trimmed = Trim(line);
  return trimmed.size() > 2 && trimmed.substr(0, 2) == "--" &&
         trimmed.find_first_not_of("- \t") != std::string_view::npos;
}

// "_\bx" prints as an underlined x: the character after each backspace
// replaces the one before it.
std::string DropOverstrikes(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\b') {
      if (!out.empty()) out.pop_back();
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// The attribution lines of a cookie move to the author, with their dashes
// and white space squeezed to single spaces.
std::string TakeAttribution(std::vector<std::string>* lines) {
  // Searches upwards past blank and indented lines; the first other line that is no attribution
  // ends the search with an empty author.
  for (size_t i = lines->size(); i-- > 0;) {
    if (IsAttribution((*lines)[i])) {
      bool rest_indented = true;
      for (size_t j = i + 1; j < lines->size(); ++j) {
        if (!IsBlank((*lines)[j]) && !StartsIndented((*lines)[j])) {
          rest_indented = false;
        }
      }
      if (!rest_indented) return {};
      std::string author;
      for (size_t j = i; j < lines->size(); ++j) {
        std::string_view piece = Trim((*lines)[j]);
        // IsAttribution has found a character past the dashes, so the position exists: "-- Mark
        // Twain" becomes "Mark Twain".
        if (j == i) piece = Trim(piece.substr(piece.find_first_not_of("- \t")));
        if (piece.empty()) continue;
        if (!author.empty()) author += ' ';
        author += piece;
      }
      lines->resize(i);
      if (!author.empty() && author[0] == ':') author = " " + author;
      return author;
    }
    if (!IsBlank((*lines)[i]) && !StartsIndented((*lines)[i])) return {};
  }
  return {};
}

bool HasWordCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    unsigned char b = static_cast<unsigned char>(c);
    // Setting bit 0x20 folds capitals onto small letters ('A', 0x41, becomes 0x61). Bytes from
    // 0x80 up stay above 'z', so accented letters alone do not make a paragraph a record.
    return (b >= '0' && b <= '9') || ((b | 0x20) >= 'a' && (b | 0x20) <= 'z');
  });
}

void AddCookie(const std::string& source, std::vector<std::string> lines,
               CookieCorpus* corpus) {
  std::string author = TakeAttribution(&lines);
  bool counted = false;
  std::string paragraph;
  auto finish = [&] {
    if (HasWordCharacter(paragraph)) {
      corpus->records.push_back(CookieRecord{source, author, paragraph});
      ++corpus->paragraphs;
      // Counts a cookie at its first stored paragraph, so one without any word character adds to
      // neither count.
      if (!counted) ++corpus->cookies;
      counted = true;
    }
    paragraph.clear();
  };
  for (std::string& line : lines) {
    while (!line.empty() &&
           (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
      line.pop_back();
    }
    if (IsBlank(line)) {
      finish();
      continue;
    }
    if (!paragraph.empty()) paragraph += '\n';
    if (line[0] == ':' || line[0] == '-') paragraph += ' ';
    paragraph += line;
  }
  finish();
}

}  // namespace

bool ReadCookieCorpus(const std::string& directory, size_t limit,
                      CookieCorpus* corpus, std::string* error) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code failed;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(directory, failed)) {
    const fs::path& path = entry.path();
    // is_regular_file follows links, so symbolic links need a test of their own.
    if (entry.is_regular_file() && !entry.is_symlink() &&
        !path.has_extension()) {
      files.push_back(path);
    }
  }
  // A directory that cannot be opened gives an empty iteration and sets `failed`, so both cases
  // end here.
  if (failed || files.empty()) {
    *error = "no cookie files in " + directory +
             " (install the fortunes package, or run scripts/bench)";
    return false;
  }
  std::sort(files.begin(), files.end());
  *corpus = CookieCorpus{};
  for (const fs::path& path : files) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)),
                      std::istreambuf_iterator<char>());
    // The conversion comes first because Windows-1252 has one byte per character; on UTF-8 a
    // backspace would remove only part of a longer one.
    std::istringstream text(
        DropOverstrikes(platform::Utf8ToWindows1252(bytes)));
    const std::string source = path.filename().string();
    ++corpus->files;
    std::vector<std::string> cookie;
    for (std::string line; std::getline(text, line);) {
      if (line == "%" || line == "%\r") {
        AddCookie(source, std::move(cookie), corpus);
        // A moved-from vector has unspecified contents, so it is emptied before the next cookie.
        cookie.clear();
      } else {
        cookie.push_back(line);
      }
    }
    // The last cookie may lack a closing "%"; after a closing one the list is empty and adds
    // nothing.
    AddCookie(source, std::move(cookie), corpus);
  }
  // Cutting only now lets the counts cover the whole corpus; the test keeps resize from padding a
  // shorter list with empty records.
  if (corpus->records.size() > limit) corpus->records.resize(limit);
  return true;
}

}  // namespace lexora::bench
