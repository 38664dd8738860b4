#ifndef LEXORA_ENGINE_WORD_CHARS_H_
#define LEXORA_ENGINE_WORD_CHARS_H_

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/app_state.h"

namespace lexora::engine {

// Which bytes make words and how they fold, as indexing and searching both
// see them. The tables are the process's: app.fold_table, app.term_codes and
// app.word_chars.

inline uint8_t FoldChar(const shell::AppState& app, uint8_t c) {
  return app.fold_table[c];
}

inline bool IsWordChar(const shell::AppState& app, uint8_t c) {
  return app.word_chars[c];
}

// Makes app.word_chars hold the bytes whose folded value has a character
// code: the digits, letters, underscore and installed extra characters, and
// every byte that folds to one of them.
void RecomputeWordChars(shell::AppState& app);

// While a database window is active its extra index characters (the
// header's Extra Chars: up to seven, a 0 ending them; those not above 32 are
// passed over) give their folded values the codes from 57 up.
void InstallExtraChars(shell::AppState& app, std::string_view extra_chars);
// Gives those folded values back code 99 (no word character).
void RemoveExtraChars(shell::AppState& app);

// The extra characters of a header's Extra Chars field as the code table
// takes them: folded, those not above 32 left out, at most seven.
std::string FoldedExtraChars(const shell::AppState& app,
                             std::string_view extra_chars);

// What a new database stores of the ExtraChars setting: the characters that
// are neither letters nor digits nor "_", at most seven.
std::string StorableExtraChars(std::string_view setting);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_WORD_CHARS_H_
