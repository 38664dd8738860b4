#ifndef LEXORA_EVALUATOR_LEXER_H_
#define LEXORA_EVALUATOR_LEXER_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "evaluator/errors.h"
#include "records/value_settings.h"

namespace lexora::evaluator {

enum class TokenKind {
  kEnd,
  kIdentifier,
  kNot,
  kAnd,
  kOr,
  kMod,
  kNumber,
  kString,
  kBrace,
  // One of ! # ( ) * + - / : = @ [ ] ^ < >, in Token::op.
  kOperator,
  kLessEqual,
  kNotEqual,
  kGreaterEqual,
  kSeparator,
};

struct Token {
  TokenKind kind = TokenKind::kEnd;
  char op = 0;
  // An identifier's name (at most 31 characters), a number's digits, a
  // string's characters with escapes turned, the text inside braces.
  std::string text;

  bool Is(char c) const { return kind == TokenKind::kOperator && op == c; }
};

// Reads an expression's tokens one at a time, white space between them
// passed over.
class Lexer {
 public:
  Lexer(const records::ValueSettings& settings, std::string_view text)
      : settings_(settings), text_(text) {}

  // The next token into *token; an error when the text there starts none
  // (701) or a string or brace reference is not closed (710).
  Error Next(Token* token);

 private:
  void ReadIdentifier(Token* token);
  void ReadNumber(Token* token);
  Error ReadString(Token* token);
  Error ReadBrace(Token* token);
  bool IsCurrencySymbol(char c) const;
  bool IsSeparator(char c) const;

  const records::ValueSettings& settings_;
  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace lexora::evaluator

#endif  // LEXORA_EVALUATOR_LEXER_H_
