/*
 * Maps a BibTeX entry onto the record form used for saving. Type and field names take the
 * database's spelling, a list of people is split into one name a line, and values have their white
 * space collapsed before TexToWindows converts them.
 */
#include "transfer/bibtex_entry.h"

#include "transfer/tex_characters.h"

namespace lexora::transfer {

std::string CollapseBibtexSpace(std::string_view text) {
  std::string out;
  bool space = false;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' ||
        c == '\v') {
      space = true;
      continue;
    }
    // A blank is written only when another character follows, so none is left at either end and a
    // run of them, line breaks included, becomes one.
    if (space && !out.empty()) out += ' ';
    space = false;
    out += c;
  }
  return out;
}

std::vector<std::string> SplitBibtexNames(std::string_view value) {
  // Collapsing first means that one blank on each side of "and" is enough to look for. Only an
  // "and" outside braces separates, so "{Black and White} and Smith" gives two names.
  std::string text = CollapseBibtexSpace(value);
  std::vector<std::string> names;
  int depth = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '{') {
      ++depth;
    } else if (c == '}') {
      --depth;
    } else if (depth == 0 && c == ' ' && i + 4 < text.size() &&
               (text[i + 1] == 'a' || text[i + 1] == 'A') &&
               (text[i + 2] == 'n' || text[i + 2] == 'N') &&
               (text[i + 3] == 'd' || text[i + 3] == 'D') &&
               text[i + 4] == ' ') {
      names.push_back(text.substr(start, i - start));
      start = i + 5;
      i += 3;
    }
  }
  names.push_back(text.substr(start));
  // An empty value arrives here as one empty string and so gives no names.
  std::erase_if(names, [](const std::string& n) { return n.empty(); });
  return names;
}

BibliographyRecord BibtexEntryRecord(const BibtexEntry& entry) {
  BibliographyRecord record;
  record.type = BibliographyTypeName(entry.type);
  record.key = entry.key;
  for (const BibtexField& field : entry.fields) {
    BibliographyField out;
    out.name = BibliographyFieldName(field.name);
    if (IsNameListField(out.name)) {
      // Splitting comes before the conversion because it needs the braces of the TeX text to tell
      // which "and" separates names.
      for (const std::string& name : SplitBibtexNames(field.value)) {
        if (!out.text.empty()) out.text += "\r\n";
        out.text += TexToWindows(name);
      }
    } else {
      out.text = TexToWindows(CollapseBibtexSpace(field.value));
    }
    record.fields.push_back(std::move(out));
  }
  return record;
}

}  // namespace lexora::transfer
