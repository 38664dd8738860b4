#include "transfer/bibtex_reader.h"

#include <map>

#include "shell/text.h"

namespace lexora::transfer {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' ||
         c == '\v';
}

// Entry types, field names and abbreviations are made of the printable
// characters other than these.
bool IsIdentifierChar(char c) {
  auto b = static_cast<unsigned char>(c);
  if (b <= ' ' || b == 0x7F) return false;
  return std::string_view("\"#%'(),={}").find(c) == std::string_view::npos;
}

class BibtexParser {
 public:
  explicit BibtexParser(std::string_view text) : text_(text) {}

  BibtexOutcome Read(const BibtexEntrySink& sink) {
    while (true) {
      size_t at = text_.find('@', pos_);
      if (at == std::string_view::npos) return outcome_;
      pos_ = at + 1;
      entry_line_ = LineAt(at);
      SkipSpace();
      std::string type = TakeIdentifier();
      SkipSpace();
      // An "@" that no entry follows belongs to the comment text around.
      if (type.empty() || pos_ >= text_.size() ||
          (text_[pos_] != '{' && text_[pos_] != '(')) {
        continue;
      }
      char close = text_[pos_] == '{' ? '}' : ')';
      std::string lower = shell::ToLower(type);
      bool ok;
      if (lower == "comment" || lower == "preamble") {
        ok = SkipBody(close);
      } else if (lower == "string") {
        ++pos_;
        ok = ReadAbbreviation(close);
      } else {
        ++pos_;
        BibtexEntry entry;
        entry.type = std::move(type);
        entry.line = entry_line_;
        ok = ReadEntry(close, &entry);
        if (ok && !sink(entry)) {
          outcome_.stopped = true;
          return outcome_;
        }
      }
      if (!ok) return outcome_;
    }
  }

 private:
  // The line of text_[pos]; positions asked for never go back.
  long LineAt(size_t pos) {
    for (; counted_ < pos && counted_ < text_.size(); ++counted_) {
      if (text_[counted_] == '\n') ++line_;
    }
    return line_;
  }

  bool Fault(BibtexFault fault, long line) {
    outcome_.fault = fault;
    outcome_.line = line;
    return false;
  }
  bool SyntaxFault() { return Fault(BibtexFault::kSyntax, LineAt(pos_)); }
  bool Unbalanced() { return Fault(BibtexFault::kUnbalanced, entry_line_); }

  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }

  std::string TakeIdentifier() {
    size_t start = pos_;
    while (pos_ < text_.size() && IsIdentifierChar(text_[pos_])) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // Whether text_[pos] begins a line that starts another entry: a value
  // that runs into one has lost its closing brace or quote.
  bool StartsEntryLine(size_t pos) const {
    if (pos == 0 || text_[pos - 1] != '\n' || text_[pos] != '@') return false;
    size_t p = pos + 1;
    while (p < text_.size() && IsIdentifierChar(text_[p])) ++p;
    while (p < text_.size() && IsSpace(text_[p])) ++p;
    return p > pos + 1 && p < text_.size() &&
           (text_[p] == '{' || text_[p] == '(');
  }

  // The body of @comment or @preamble from its opening character: balanced
  // braces up to the closing character.
  bool SkipBody(char close) {
    int depth = 0;
    for (; pos_ < text_.size(); ++pos_) {
      char c = text_[pos_];
      if (c == '{') {
        ++depth;
      } else if (c == '}') {
        --depth;
      }
      if ((close == '}' && depth == 0 && c == '}') ||
          (close == ')' && depth == 0 && c == ')')) {
        ++pos_;
        return true;
      }
    }
    return Unbalanced();
  }

  // A braced part from its "{": the text inside, braces within it kept.
  bool TakeBraced(std::string* part) {
    size_t start = ++pos_;
    int depth = 1;
    for (; pos_ < text_.size(); ++pos_) {
      char c = text_[pos_];
      if (c == '{') {
        ++depth;
      } else if (c == '}' && --depth == 0) {
        *part = text_.substr(start, pos_ - start);
        ++pos_;
        return true;
      } else if (c == '@' && StartsEntryLine(pos_)) {
        break;
      }
    }
    return Unbalanced();
  }

  // A quoted part from its '"': up to the next '"' outside braces.
  bool TakeQuoted(std::string* part) {
    size_t start = ++pos_;
    int depth = 0;
    for (; pos_ < text_.size(); ++pos_) {
      char c = text_[pos_];
      if (c == '{') {
        ++depth;
      } else if (c == '}') {
        if (--depth < 0) break;
      } else if (c == '"' && depth == 0) {
        *part = text_.substr(start, pos_ - start);
        ++pos_;
        return true;
      } else if (c == '@' && StartsEntryLine(pos_)) {
        break;
      }
    }
    return Unbalanced();
  }

  // A value: parts joined by "#", each braced, quoted, a number or an
  // abbreviation. An abbreviation not defined stands for its own name, so
  // that nothing is lost; the month names of the styles ("jan") are such
  // names, kept as written for the style to spell out.
  bool ReadValue(std::string* value, BibtexFault too_long) {
    value->clear();
    while (true) {
      SkipSpace();
      if (pos_ >= text_.size()) return Unbalanced();
      char c = text_[pos_];
      std::string part;
      if (c == '{') {
        if (!TakeBraced(&part)) return false;
      } else if (c == '"') {
        if (!TakeQuoted(&part)) return false;
      } else if (IsIdentifierChar(c)) {
        part = TakeIdentifier();
        bool number = part.find_first_not_of("0123456789") == std::string::npos;
        if (!number) {
          auto found = abbreviations_.find(shell::ToLower(part));
          if (found != abbreviations_.end()) part = found->second;
        }
      } else {
        return SyntaxFault();
      }
      if (value->size() + part.size() > kMaxBibtexEntry) {
        return Fault(too_long, entry_line_);
      }
      *value += part;
      SkipSpace();
      if (pos_ < text_.size() && text_[pos_] == '#') {
        ++pos_;
        continue;
      }
      return true;
    }
  }

  bool Expect(char c) {
    SkipSpace();
    if (pos_ >= text_.size()) return Unbalanced();
    if (text_[pos_] != c) return SyntaxFault();
    ++pos_;
    return true;
  }

  bool ReadAbbreviation(char close) {
    SkipSpace();
    std::string name = TakeIdentifier();
    if (name.empty()) {
      return pos_ >= text_.size() ? Unbalanced() : SyntaxFault();
    }
    if (!Expect('=')) return false;
    std::string value;
    if (!ReadValue(&value, BibtexFault::kAbbreviationTooLong)) return false;
    if (!Expect(close)) return false;
    abbreviations_[shell::ToLower(name)] = std::move(value);
    return true;
  }

  bool ReadEntry(char close, BibtexEntry* entry) {
    SkipSpace();
    size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != close &&
           !IsSpace(text_[pos_])) {
      ++pos_;
    }
    entry->key = text_.substr(start, pos_ - start);
    size_t held = 0;
    while (true) {
      SkipSpace();
      if (pos_ >= text_.size()) return Unbalanced();
      if (text_[pos_] == close) {
        ++pos_;
        return true;
      }
      // The next entry where a comma belongs: this one lost its close.
      if (StartsEntryLine(pos_)) return Unbalanced();
      if (!Expect(',')) return false;
      SkipSpace();
      if (pos_ >= text_.size()) return Unbalanced();
      if (text_[pos_] == close) {
        ++pos_;
        return true;
      }
      BibtexField field;
      field.name = TakeIdentifier();
      if (field.name.empty()) return SyntaxFault();
      if (!Expect('=')) return false;
      if (!ReadValue(&field.value, BibtexFault::kTooLong)) return false;
      held += field.name.size() + field.value.size();
      if (held > kMaxBibtexEntry) {
        return Fault(BibtexFault::kTooLong, entry_line_);
      }
      entry->fields.push_back(std::move(field));
    }
  }

  std::string_view text_;
  size_t pos_ = 0;
  size_t counted_ = 0;
  long line_ = 1;
  long entry_line_ = 1;
  std::map<std::string, std::string> abbreviations_;
  BibtexOutcome outcome_;
};

}  // namespace

BibtexOutcome ReadBibtex(std::string_view text, const BibtexEntrySink& sink) {
  return BibtexParser(text).Read(sink);
}

}  // namespace lexora::transfer
