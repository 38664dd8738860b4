/*
 * Converts between TeX markup, Windows-1252 and UTF-8 by searching constant tables of accent
 * commands and control words. TexToWindows walks the text and asks CommandCode for the byte of
 * each command, bare or alone in a brace group; a command without a byte stays as written.
 * WindowsToTex searches the same two tables the other way. Utf8ToWindowsOrTex uses two further
 * tables for characters that Windows-1252 lacks and writes those as TeX commands, which
 * TexToWindows leaves alone because its own tables have no row for them.
 */
#include "transfer/tex_characters.h"

#include <array>
#include <cstdint>

#include "platform/charset_1252.h"
#include "transfer/utf8_source.h"

namespace lexora::transfer {
namespace {

struct Accented {
  char accent;  // the accent command's character: \' is '\'', \c is 'c'
  char base;
  uint8_t code;  // Windows-1252
};

// Every accented letter of Windows-1252.
constexpr std::array<Accented, 58> kAccented = {{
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
    {'v', 'Z', 0x8E},  {'v', 'z', 0x9E},
}};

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

struct AccentedBeyond {
  char32_t code_point;
  char accent;
  char base;
};

// The accented letters of Latin Extended-A, which Windows-1252 has no byte
// for.
constexpr AccentedBeyond kAccentedBeyond[] = {
    {0x0100, '=', 'A'},  {0x0101, '=', 'a'},  {0x0102, 'u', 'A'},
    {0x0103, 'u', 'a'},  {0x0104, 'k', 'A'},  {0x0105, 'k', 'a'},
    {0x0106, '\'', 'C'}, {0x0107, '\'', 'c'}, {0x0108, '^', 'C'},
    {0x0109, '^', 'c'},  {0x010A, '.', 'C'},  {0x010B, '.', 'c'},
    {0x010C, 'v', 'C'},  {0x010D, 'v', 'c'},  {0x010E, 'v', 'D'},
    {0x010F, 'v', 'd'},  {0x0112, '=', 'E'},  {0x0113, '=', 'e'},
    {0x0114, 'u', 'E'},  {0x0115, 'u', 'e'},  {0x0116, '.', 'E'},
    {0x0117, '.', 'e'},  {0x0118, 'k', 'E'},  {0x0119, 'k', 'e'},
    {0x011A, 'v', 'E'},  {0x011B, 'v', 'e'},  {0x011C, '^', 'G'},
    {0x011D, '^', 'g'},  {0x011E, 'u', 'G'},  {0x011F, 'u', 'g'},
    {0x0120, '.', 'G'},  {0x0121, '.', 'g'},  {0x0122, 'c', 'G'},
    {0x0123, 'c', 'g'},  {0x0124, '^', 'H'},  {0x0125, '^', 'h'},
    {0x0128, '~', 'I'},  {0x0129, '~', 'i'},  {0x012A, '=', 'I'},
    {0x012B, '=', 'i'},  {0x012C, 'u', 'I'},  {0x012D, 'u', 'i'},
    {0x012E, 'k', 'I'},  {0x012F, 'k', 'i'},  {0x0130, '.', 'I'},
    {0x0134, '^', 'J'},  {0x0135, '^', 'j'},  {0x0136, 'c', 'K'},
    {0x0137, 'c', 'k'},  {0x0139, '\'', 'L'}, {0x013A, '\'', 'l'},
    {0x013B, 'c', 'L'},  {0x013C, 'c', 'l'},  {0x013D, 'v', 'L'},
    {0x013E, 'v', 'l'},  {0x0143, '\'', 'N'}, {0x0144, '\'', 'n'},
    {0x0145, 'c', 'N'},  {0x0146, 'c', 'n'},  {0x0147, 'v', 'N'},
    {0x0148, 'v', 'n'},  {0x014C, '=', 'O'},  {0x014D, '=', 'o'},
    {0x014E, 'u', 'O'},  {0x014F, 'u', 'o'},  {0x0150, 'H', 'O'},
    {0x0151, 'H', 'o'},  {0x0154, '\'', 'R'}, {0x0155, '\'', 'r'},
    {0x0156, 'c', 'R'},  {0x0157, 'c', 'r'},  {0x0158, 'v', 'R'},
    {0x0159, 'v', 'r'},  {0x015A, '\'', 'S'}, {0x015B, '\'', 's'},
    {0x015C, '^', 'S'},  {0x015D, '^', 's'},  {0x015E, 'c', 'S'},
    {0x015F, 'c', 's'},  {0x0162, 'c', 'T'},  {0x0163, 'c', 't'},
    {0x0164, 'v', 'T'},  {0x0165, 'v', 't'},  {0x0168, '~', 'U'},
    {0x0169, '~', 'u'},  {0x016A, '=', 'U'},  {0x016B, '=', 'u'},
    {0x016C, 'u', 'U'},  {0x016D, 'u', 'u'},  {0x016E, 'r', 'U'},
    {0x016F, 'r', 'u'},  {0x0170, 'H', 'U'},  {0x0171, 'H', 'u'},
    {0x0172, 'k', 'U'},  {0x0173, 'k', 'u'},  {0x0174, '^', 'W'},
    {0x0175, '^', 'w'},  {0x0176, '^', 'Y'},  {0x0177, '^', 'y'},
    {0x0179, '\'', 'Z'}, {0x017A, '\'', 'z'}, {0x017B, '.', 'Z'},
    {0x017C, '.', 'z'},
};

struct MacroBeyond {
  char32_t code_point;
  std::string_view name;
};

// Control words for letters without a Windows-1252 byte. "i" is the dotless i, which TakeBase also
// accepts under an accent.
constexpr MacroBeyond kMacrosBeyond[] = {
    {0x0110, "DJ"}, {0x0111, "dj"}, {0x0131, "i"},  {0x0141, "L"},
    {0x0142, "l"},  {0x014A, "NG"}, {0x014B, "ng"},
};

// The accents a command may name, as symbols and as letters. Some, such as = and H, have no row in
// kAccented, so commands with them are recognised but stay as written.
constexpr std::string_view kSymbolAccents = "`'^~\"=.";
constexpr std::string_view kLetterAccents = "cvrHkdbtu";
// Characters that a backslash turns into themselves.
constexpr std::string_view kEscapedSymbols = "&%#";
// The cast gives the same value as a char taken from the text, also where char is signed and 0xA0
// comes out negative.
constexpr char kNoBreakSpace = static_cast<char>(0xA0);

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The result is an int so that -1 can mean "no such byte" without clashing with codes up to 0xFF.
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
    // The letter test above keeps a longer word such as \int from being read as \i with text
    // behind it.
    base = tex[p + 1];
    p += 2;
    // The space that ends a bare control word belongs to it. Inside braces the closing brace has
    // to follow at once.
    if (!braced && p < tex.size() && tex[p] == ' ') ++p;
  }
  if (base == 0) return 0;
  if (braced) {
    // An accent over more than one letter, as in \'{ab}, has no single byte and is refused. *pos
    // has not been changed yet, so the caller still stands where it was.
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
      // The empty group or the one space after a control word only marks its end, so it is counted
      // in *used and dropped: "S\o ren" comes out as one word.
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
  // For "\'{e}" at position 0, end is 2 here; TakeBase moves it to 5, and 0xE9 is returned with
  // *used set to 5.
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
  // tex[open] has to be the opening brace, which takes the depth to 1 before any closing brace is
  // counted.
  int depth = 0;
  for (size_t i = open; i < tex.size(); ++i) {
    // A brace behind a backslash is text and does not nest: in "{a\}b}" the group closes at index
    // 5, not 3.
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

// The code point of one well-formed piece of UTF-8 of two to four bytes.
char32_t CodePoint(std::string_view piece) {
  auto byte = [&piece](size_t i) { return static_cast<uint8_t>(piece[i]); };
  // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three,
  // 0x07 for four. C5 91 gives 5, then 5 * 64 + 0x11 = 0x151, which TexBeyond writes as {\H o}.
  char32_t c = byte(0) & (0x7F >> piece.size());
  for (size_t i = 1; i < piece.size(); ++i) c = (c << 6) | (byte(i) & 0x3F);
  return c;
}

// The TeX form of a character beyond Windows-1252, or empty.
std::string TexBeyond(char32_t c) {
  for (const AccentedBeyond& a : kAccentedBeyond) {
    if (a.code_point == c) {
      std::string tex = {'{', '\\', a.accent};
      // Without the space the letter would run into the command, and "\Ho" would be one control
      // word.
      if (IsAsciiLetter(a.accent)) tex += ' ';
      return tex + a.base + '}';
    }
  }
  for (const MacroBeyond& m : kMacrosBeyond) {
    if (m.code_point == c) return "{\\" + std::string(m.name) + "}";
  }
  return std::string();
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
      // Without a closing brace inner stays empty, and the opening brace goes out as plain text.
      size_t close = GroupEnd(tex, pos);
      std::string_view inner = close == std::string_view::npos
                                   ? std::string_view()
                                   : tex.substr(pos + 1, close - pos - 1);
      int code = !inner.empty() && inner[0] == '\\'
                     ? CommandCode(inner, 0, &used)
                     : -1;
      // The braces go only when the command fills the group: "{\'e}" becomes one byte, while
      // "{\'et}" keeps its braces and has its command converted on the next pass of the loop.
      if (code >= 0 && used == inner.size()) {
        out += static_cast<char>(code);
        pos = close + 1;
      } else {
        out += c;
        ++pos;
      }
    } else {
      // A bare ~ is TeX's no-break space. The tilde of a "\~" does not get here, since the
      // backslash branch takes at least two characters.
      out += c == '~' ? kNoBreakSpace : c;
      ++pos;
    }
  }
  return out;
}

std::string Utf8ToWindowsOrTex(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // Characters are converted one at a time so that a "?" in the result can be traced to the
  // character that caused it.
  for (size_t pos = 0; pos < utf8.size();) {
    size_t length = Utf8PieceLength(utf8, pos);
    std::string_view piece = utf8.substr(pos, length);
    pos += length;
    std::string converted = platform::Utf8ToWindows1252(piece);
    // A real question mark is one byte long, so the length tells it from a character that could
    // not be converted. One that TexBeyond does not know either stays "?".
    if (converted == "?" && piece.size() > 1) {
      std::string tex = TexBeyond(CodePoint(piece));
      if (!tex.empty()) converted = tex;
    }
    out += converted;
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
    // 0xC5 and 0xE5 stand in both tables. Accents are searched first, so they are written {\r A}
    // and {\r a} rather than {\AA} and {\aa}; both forms read back as the same byte.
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
      // The tilde has a row here and goes out as {\textasciitilde}, because a bare ~ would be read
      // back as a no-break space. The two brace rows serve reading only, as braces were dealt with
      // above.
      for (const Macro& m : kMacros) {
        if (m.code == code) {
          // The braces end the control word, so a letter that follows is not drawn into its name:
          // 0xDF before "e" gives "{\ss}e".
          tex = "{\\" + std::string(m.name) + "}";
          break;
        }
      }
    }
    if (tex.empty()) {
      // Plain ASCII ends up here, and so does a byte above 0x7F without a row, which stays a
      // Windows-1252 byte in the result.
      out += c;
    } else {
      out += tex;
    }
  }
  return out;
}

}  // namespace lexora::transfer
