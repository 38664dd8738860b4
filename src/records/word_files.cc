/*
 * Attaches fonts, word lists and comment texts to the field definitions. PrepareTable first undoes
 * any earlier preparation through ReleaseTable, then gives each field a font handle and loads the
 * files its attributes call for from the folder of the definitions file. An attribute whose file
 * cannot be opened is switched off and noted in cleared_attributes.
 */
#include "records/word_files.h"

#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/text.h"
#include "shell/text_lines.h"

namespace lexora::records {

namespace {

std::string_view Extension(WordFileKind kind) {
  switch (kind) {
    case WordFileKind::kVocabulary:
      return "vcb";
    case WordFileKind::kPickList:
      return "pck";
    case WordFileKind::kComment:
      return "cmt";
  }
  return "";
}

int FontHandle(Definitions* defs, const FontDesc& font) {
  // Handle 0 stands for the System font; others are the position in defs->fonts plus one, so the
  // first font added is 1. Equal fonts share a handle, valid until ReleaseTable empties the list.
  if (shell::EqualsNoCase(font.face_name, "System")) return 0;
  for (size_t i = 0; i < defs->fonts.size(); ++i) {
    if (defs->fonts[i] == font) return static_cast<int>(i + 1);
  }
  defs->fonts.push_back(font);
  return static_cast<int>(defs->fonts.size());
}

}  // namespace

std::string WordFilePath(std::string_view definitions_path,
                         std::string_view field_name, WordFileKind kind) {
  size_t slash = definitions_path.rfind('/');
  std::string path = slash == std::string_view::npos
                         ? std::string()
                         : std::string(definitions_path.substr(0, slash + 1));
  // Only eight characters of the name count: "Ingredients" with a vocabulary, defined in
  // /data/forms/x.def, gives /data/forms/ingredie.vcb. Fields alike in those eight share the file.
  path += shell::ToLower(field_name.substr(0, 8));
  path += '.';
  path += Extension(kind);
  return path;
}

std::optional<std::vector<std::string>> LoadWordFile(shell::AppState& app,
                                                     const std::string& path,
                                                     bool* too_big) {
  *too_big = false;
  std::unique_ptr<shell::TextLines> source = shell::OpenTextLines(app, path);
  if (source == nullptr) return std::nullopt;
  std::vector<std::string> lines;
  // Too big returns an empty list, not nullopt, so PrepareTable leaves the attribute on and the
  // user has been told.
  if (source->size() > kMaxWordFileSize) {
    *too_big = true;
    shell::ShowMessage(app, shell::kFrameWindow, shell::kBtnOk,
                       shell::kMsgTooBig, {path});
    return lines;
  }
  std::string line;
  while (source->ReadLine(&line)) {
    if (line.empty() || line[0] == '#' || line[0] == ';') continue;
    lines.push_back(line);
  }
  return lines;
}

void PrepareTable(shell::AppState& app, Definitions* defs,
                  std::string_view definitions_path) {
  // Needed before the loop: a word list left from an earlier call would make the pick list below
  // be skipped, and old fonts would keep their places.
  ReleaseTable(defs);
  for (FieldDef& def : defs->fields) {
    def.font_handle = FontHandle(defs, def.font);
    struct WordFile {
      uint16_t attribute;
      WordFileKind kind;
    };
    for (WordFile file : {WordFile{kAttrVocabulary, WordFileKind::kVocabulary},
                          WordFile{kAttrPickList, WordFileKind::kPickList},
                          WordFile{kAttrComment, WordFileKind::kComment}}) {
      if (!(def.attributes & file.attribute)) continue;
      // Vocabulary comes before PickList, so a field setting both keeps the
      // vocabulary as its list.
      if (file.kind == WordFileKind::kPickList && !def.word_list.empty()) {
        // The test is on the list, not the attribute, so a vocabulary that is missing, too big or
        // without words still lets the pick list load.
        continue;
      }
      bool too_big = false;
      std::optional<std::vector<std::string>> lines = LoadWordFile(
          app, WordFilePath(definitions_path, def.name, file.kind), &too_big);
      if (!lines.has_value()) {
        def.attributes &= ~file.attribute;
        defs->cleared_attributes.emplace_back(def.id, file.attribute);
      } else if (file.kind == WordFileKind::kComment) {
        std::string text;
        for (const std::string& line : *lines) {
          // LoadWordFile drops empty lines, so the text is empty only before the first line and
          // the break falls strictly between lines.
          if (!text.empty()) text += "\r\n";
          text += line;
        }
        def.comment_text = std::move(text);
      } else {
        def.word_list = std::move(*lines);
      }
    }
  }
}

void ReleaseTable(Definitions* defs) {
  for (FieldDef& def : defs->fields) {
    def.font_handle = 0;
    def.word_list.clear();
    def.comment_text.clear();
    // HeldAttributes receives the definitions while cleared_attributes is still filled; that list
    // may be emptied only after the loop.
    def.attributes = HeldAttributes(*defs, def);
  }
  defs->fonts.clear();
  defs->cleared_attributes.clear();
}

}  // namespace lexora::records
