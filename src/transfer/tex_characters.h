#ifndef LEXORA_TRANSFER_TEX_CHARACTERS_H_
#define LEXORA_TRANSFER_TEX_CHARACTERS_H_

#include <string>
#include <string_view>

namespace lexora::transfer {

// TeX notation in a bibliography value turned into Windows-1252: accents
// (\'e, \"{o}, {\c c}, \v{s}, \'{\i}), the letter macros (\ss, \o, \aa,
// \ae, \oe, \l has no place and stays), a few symbols (\&, \%, \#,
// \pounds, \S, \copyright ...) and "~" as the no-break space. A brace group
// that holds nothing but one converted character gives the character
// alone; every other brace is kept, for it protects capitals. What has no
// place in the character set is kept as its TeX text.
std::string TexToWindows(std::string_view tex);

// A BibTeX text in UTF-8 made Windows-1252: each character that has a
// byte there becomes it, an accented letter of Latin Extended-A or one of
// the letters \l, \L, \i, \dj, \DJ, \ng, \NG its TeX form (\v{c} as
// "{\v c}"), which TexToWindows keeps, and any other character '?', as the
// text source reader makes it.
std::string Utf8ToWindowsOrTex(std::string_view utf8);

// The inverse for export: each character that TexToWindows makes is
// written in TeX notation (accented letters as "{\'e}"), so that reading
// the result gives the text back.
std::string WindowsToTex(std::string_view text);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_TEX_CHARACTERS_H_
