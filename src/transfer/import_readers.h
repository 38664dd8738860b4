#ifndef LEXORA_TRANSFER_IMPORT_READERS_H_
#define LEXORA_TRANSFER_IMPORT_READERS_H_

#include <string>
#include <string_view>
#include <vector>

namespace lexora::platform {
class File;
}

namespace lexora::transfer {

class ImportSession;

// The readers of the import methods. Each reads its source (a path already
// chosen) into records handed to session.SaveRecord, and ends early when the
// session does; a failure has shown its message and ended the session.

void ImportNatural(ImportSession& session, const std::string& path);
// Comma (',') or tab separated values, one record per line.
void ImportDelimited(ImportSession& session, const std::string& path,
                     char separator);
// Blocks of lines separated by blank lines.
void ImportSimple(ImportSession& session, const std::string& path);
// Through an import format file: tagged (inflected) or in sequence.
void ImportTagged(ImportSession& session, const std::string& path,
                  const std::string& format_file, bool inflected);
void ImportFilesAsRecords(ImportSession& session,
                          const std::vector<std::string>& paths);
void ImportDbase(ImportSession& session, const std::string& path);
// Bibliographies: entries of a BibTeX file, records of a RIS file; their
// record and field types are defined as they come.
void ImportBibtex(ImportSession& session, const std::string& path);
void ImportRis(ImportSession& session, const std::string& path);
// A database of this system, of the Macintosh edition or of the DOS one.
void ImportDatabase(ImportSession& session, const std::string& path);
// A database of the DOS edition, open as `file`, with its record types from
// the DOS definitions file.
void ImportDosDatabase(ImportSession& session, platform::File& file,
                       const std::string& path);

// The values of one delimited line: a value that begins with a double
// quote runs to the next one (backslash escapes turned into characters),
// and what follows it up to the separator is dropped.
std::vector<std::string> SplitDelimitedLine(std::string_view line,
                                            char separator);

// The files of a multiple selection: a directory and the names after it,
// separated by spaces; a lone path stands for itself.
std::vector<std::string> SelectedFiles(std::string_view source);

}  // namespace lexora::transfer

#endif  // LEXORA_TRANSFER_IMPORT_READERS_H_
