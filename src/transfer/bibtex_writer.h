#ifndef LEXORA_TRANSFER_BIBTEX_WRITER_H_
#define LEXORA_TRANSFER_BIBTEX_WRITER_H_

#include <string>
#include <string_view>

#include "records/current_record.h"

namespace lexora::transfer {

// A field's text as a braced BibTeX value: characters in TeX notation
// (WindowsToTex), each line break a line break and an indent (the reader
// takes it as a space), and, when the text's braces do not balance, each
// brace written as \textbraceleft{} or \textbraceright{} so that the
// value still ends where it should.
std::string BibtexValueText(std::string_view text);

// `record` as one BibTeX entry: "@" and the record type in small letters,
// the citation key (CitationKey, else "record" and `count`; white space and
// the characters that would end a key made "_"), then each
// field in stored order as "name = {value}" with the name in small letters
// and "_" written "-". Every Author field's names, and every Editor
// field's, make one value joined by " and ", where the first of them
// stands. Lines end with CR LF; an empty line follows the entry.
std::string BibtexRecordText(const records::CurrentRecord& record, long count);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_BIBTEX_WRITER_H_
