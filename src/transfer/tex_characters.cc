#include "transfer/tex_characters.h"

#include <array>
#include <cstdint>

namespace lexora::transfer {
namespace {

struct Accented {
  char accent;  // the accent command's character: \' is '\'', \c is 'c'
  char base;
  uint8_t code;  // Windows-1252
};

// Every accented letter of Windows-1252.
constexpr std::array<Accented, 64> kAccented = {{
    {'`', 'A', 0xC0},  {'\'', 'A', 0xC1}, {'^', 'A', 0xC2},  {'~', 'A', 0xC3},
    {'"', 'A', 0xC4},  {'r', 'A', 0xC5},  {'c', 'C', 0xC7},  {'`', 'E', 0xC8},
    {'\'', 'E', 0xC9}, {'^', 'E', 0xCA},  {'"', 'E', 0xCB},  {'`', 'I', 0xCC},
    {'\'', 'I', 0xCD}, {'^', 'I', 0xCE},  {'"', 'I', 0xCF},  {'~', 'N', 0xD1},
    {'`', 'O', 0xD2},  {'\'', 'O', 0xD3}, {'^', 'O', 0xD4},  {'~', 'O', 0xD5},
    {'"', 'O', 0xD6},  {'`', 'U', 0xD9},  {'\'', 'U', 0xDA}, {'^', 'U', 0xDB},
    {'"', 'U', 0xDC},  {'\'', 'Y', 0xDD}, {'`', 'a', 0xE0},  {'\'', 'a', 0xE1},
    {'^', 'a', 0xE2},  {'~', 'a', 0xE3},  {'"', 'a', 0xE4},  {'r', 'a', 0xE5},
    {'c', 'c', 0xE7},  {'`', 'e', 0xE8},  {'\'', 'e', 0xE9}, {'^', 'e', 0xEA},
    {'"', 'e', 0xEB},  {'`', 'i', 0xEC},  {'\'', 'i', 0xED}, {'^', 'i', 0xEE},
    {'"', 'i', 0xEF},  {'~', 'n', 0xF1},  {'`', 'o', 0xF2},  {'\'', 'o', 0xF3},
    {'^', 'o', 0xF4},  {'~', 'o', 0xF5},  {'"', 'o', 0xF6},  {'`', 'u', 0xF9},
    {'\'', 'u', 0xFA}, {'^', 'u', 0xFB},  {'"', 'u', 0xFC},  {'\'', 'y', 0xFD},
    {'"', 'y', 0xFF},  {'"', 'Y', 0x9F},  {'v', 'S', 0x8A},  {'v', 's', 0x9A},
    {'v', 'Z', 0x8E},  {'v', 'z', 0x9E},  {'H', 'O', 0xD6},  {'H', 'o', 0xF6},
    {'H', 'U', 0xDC},  {'H', 'u', 0xFC},  {'c', 'S', 0x8A},  {'c', 's', 0x9A},
}};
// The last six (the double acute and a cedilla under s) have no letter of
// their own in the character set; the nearest one is read, and the writer,
// which takes the first entry of a code, never makes them.

struct Macro {
  std::string_view name;
  uint8_t code;
};

// Letters and symbols written as control words. TeX tells \o from \O, so
// these compare with case.
constexpr std::array<Macro, 32> kMacros = {{
    {"AA", 0xC5},
    {"AE", 0xC6},
    {"DH", 0xD0},
    {"O", 0xD8},
    {"OE", 0x8C},
    {"P", 0xB6},
    {"S", 0xA7},
    {"TH", 0xDE},
    {"aa", 0xE5},
    {"ae", 0xE6},
    {"copyright", 0xA9},
    {"dag", 0x86},
    {"ddag", 0x87},
    {"dh", 0xF0},
    {"ldots", 0x85},
    {"o", 0xF8},
    {"oe", 0x9C},
    {"pounds", 0xA3},
    {"ss", 0xDF},
    {"textasciitilde", '~'},
    {"textbraceleft", '{'},
    {"textbraceright", '}'},
    {"textdegree", 0xB0},
    {"textdiv", 0xF7},
    {"textemdash", 0x97},
    {"textendash", 0x96},
    {"texteuro", 0x80},
    {"textexclamdown", 0xA1},
    {"textquestiondown", 0xBF},
    {"textregistered", 0xAE},
    {"texttimes", 0xD7},
    {"texttrademark", 0x99},
}};

constexpr std::string_view kSymbolAccents = "`'^~\"=.";
constexpr std::string_view kLetterAccents = "cvrHkdbtu";
// Characters that a backslash turns into themselves.
constexpr std::string_view kEscapedSymbols = "&%#";
constexpr char kNoBreakSpace = static_cast<char>(0xA0);

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int AccentedCode(char accent, char base) {
  for (const Accented& a : kAccented) {
    if (a.accent == accent && a.base == base) return a.code;
  }
  return -1;
}

int MacroCode(std::string_view name) {
  for (const Macro& m : kMacros) {
    if (m.name == name) return m.code;
  }
  return -1;
}

// The letter an accent stands on at *pos: "e", "{e}", "\i", "{\i}" (the
// dotless i and j stand for i and j). *pos moves past it; 0 when there is
// none.
char TakeBase(std::string_view tex, size_t* pos) {
  size_t p = *pos;
  while (p < tex.size() && tex[p] == ' ') ++p;
  bool braced = p < tex.size() && tex[p] == '{';
  if (braced) ++p;
  char base = 0;
  if (p < tex.size() && IsAsciiLetter(tex[p])) {
    base = tex[p++];
  } else if (p + 1 < tex.size() && tex[p] == '\\' &&
             (tex[p + 1] == 'i' || tex[p + 1] == 'j') &&
             (p + 2 >= tex.size() || !IsAsciiLetter(tex[p + 2]))) {
    base = tex[p + 1];
    p += 2;
    if (!braced && p < tex.size() && tex[p] == ' ') ++p;
  }
  if (base == 0) return 0;
  if (braced) {
    if (p >= tex.size() || tex[p] != '}') return 0;
    ++p;
  }
  *pos = p;
  return base;
}

// The character of the command at tex[pos] (a backslash), or -1; *used is
// how many characters it takes, a space that ends a control word included.
int CommandCode(std::string_view tex, size_t pos, size_t* used) {
  if (pos + 1 >= tex.size()) return -1;
  char next = tex[pos + 1];
  if (kEscapedSymbols.find(next) != std::string_view::npos) {
    *used = 2;
    return static_cast<uint8_t>(next);
  }
  size_t end = pos + 2;
  char accent = 0;
  if (kSymbolAccents.find(next) != std::string_view::npos) {
    accent = next;
  } else if (IsAsciiLetter(next)) {
    while (end < tex.size() && IsAsciiLetter(tex[end])) ++end;
    std::string_view word = tex.substr(pos + 1, end - pos - 1);
    if (word.size() == 1 &&
        kLetterAccents.find(next) != std::string_view::npos) {
      accent = next;
    } else {
      int code = MacroCode(word);
      if (code < 0) return -1;
      if (tex.substr(end, 2) == "{}") {
        end += 2;
      } else if (end < tex.size() && tex[end] == ' ') {
        ++end;
      }
      *used = end - pos;
      return code;
    }
  } else {
    return -1;
  }
  char base = TakeBase(tex, &end);
  if (base == 0) return -1;
  int code = AccentedCode(accent, base);
  if (code < 0) return -1;
  *used = end - pos;
  return code;
}

// The position of the brace closing the group that opens at tex[open], or
// npos.
size_t GroupEnd(std::string_view tex, size_t open) {
  int depth = 0;
  for (size_t i = open; i < tex.size(); ++i) {
    if (tex[i] == '\\') {
      ++i;
    } else if (tex[i] == '{') {
      ++depth;
    } else if (tex[i] == '}' && --depth == 0) {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::string TexToWindows(std::string_view tex) {
  std::string out;
  out.reserve(tex.size());
  size_t pos = 0;
  while (pos < tex.size()) {
    char c = tex[pos];
    size_t used = 0;
    if (c == '\\') {
      int code = CommandCode(tex, pos, &used);
      if (code >= 0) {
        out += static_cast<char>(code);
        pos += used;
      } else {
        // Kept as written, the character after the backslash with it, so
        // that "\\" or "\{" is not taken apart.
        out += tex.substr(pos, 2);
        pos += 2;
      }
    } else if (c == '{') {
      size_t close = GroupEnd(tex, pos);
      std::string_view inner = close == std::string_view::npos
                                   ? std::string_view()
                                   : tex.substr(pos + 1, close - pos - 1);
      int code = !inner.empty() && inner[0] == '\\'
                     ? CommandCode(inner, 0, &used)
                     : -1;
      if (code >= 0 && used == inner.size()) {
        out += static_cast<char>(code);
        pos = close + 1;
      } else {
        out += c;
        ++pos;
      }
    } else {
      out += c == '~' ? kNoBreakSpace : c;
      ++pos;
    }
  }
  return out;
}

std::string WindowsToTex(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    auto code = static_cast<uint8_t>(c);
    // Braces stay TeX's own: the writer of a value decides about them.
    if (c == '{' || c == '}') {
      out += c;
      continue;
    }
    if (c == kNoBreakSpace) {
      out += '~';
      continue;
    }
    if (kEscapedSymbols.find(c) != std::string_view::npos) {
      out += '\\';
      out += c;
      continue;
    }
    std::string tex;
    for (const Accented& a : kAccented) {
      if (a.code == code) {
        tex = {'{', '\\', a.accent};
        // A letter accent needs a space between it and its letter.
        if (IsAsciiLetter(a.accent)) tex += ' ';
        tex += a.base;
        tex += '}';
        break;
      }
    }
    if (tex.empty()) {
      for (const Macro& m : kMacros) {
        if (m.code == code) {
          tex = "{\\" + std::string(m.name) + "}";
          break;
        }
      }
    }
    if (tex.empty()) {
      out += c;
    } else {
      out += tex;
    }
  }
  return out;
}

}  // namespace lexora::transfer
