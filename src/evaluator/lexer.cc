/*
 * Cuts an expression's text into tokens, one for each call of Next, which moves pos_ forward
 * through the text. Next picks the reader by the first character, and the order of its tests
 * decides what a character with two meanings becomes. The country settings supply the currency
 * symbol, the decimal sign and the list separator, so the same text can give different tokens
 * under different settings.
 */
#include "evaluator/lexer.h"

#include "commands/escapes.h"
#include "shell/text.h"

namespace lexora::evaluator {
namespace {

constexpr size_t kMaxIdentifier = 31;
// Braces around 30 characters are read; 31 give the unterminated error.
constexpr size_t kMaxBraceText = 30;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Keyword {
  std::string_view name;
  TokenKind kind;
};

constexpr Keyword kKeywords[] = {
    {"AND", TokenKind::kAnd},
    {"MOD", TokenKind::kMod},
    {"NOT", TokenKind::kNot},
    {"OR", TokenKind::kOr},
};

// < and > are not here because Next first has to see whether they begin <=, <> or >=.
constexpr std::string_view kOperators = "!#()*+-/:=@[]^";

}  // namespace

bool Lexer::IsCurrencySymbol(char c) const {
  return !settings_.country.s_currency.empty() &&
         c == settings_.country.s_currency[0];
}

// Comma and semicolon separate under any settings. A decimal comma inside a number never gets
// here, since ReadNumber takes it first: with that setting 1,5 is one number and 1;5 is two.
bool Lexer::IsSeparator(char c) const {
  return c == settings_.country.list_separator() || c == ',' || c == ';';
}

Error Lexer::Next(Token* token) {
  while (pos_ < text_.size() && shell::IsWhiteSpace(text_[pos_])) ++pos_;
  // The caller may pass the same token again, so what the last call left in it is cleared.
  token->text.clear();
  token->op = 0;
  if (pos_ >= text_.size()) {
    token->kind = TokenKind::kEnd;
    return kNoError;
  }
  char c = text_[pos_];
  if (shell::IsAlpha(c)) {
    ReadIdentifier(token);
    return kNoError;
  }
  if (IsDigit(c) || IsCurrencySymbol(c)) {
    ReadNumber(token);
    return kNoError;
  }
  // The country's list separator may be one of the operators (a full stop
  // or a colon): as a separator it comes first.
  if (IsSeparator(c)) {
    ++pos_;
    token->kind = TokenKind::kSeparator;
    return kNoError;
  }
  if (c == '"') return ReadString(token);
  if (c == '{') return ReadBrace(token);
  ++pos_;
  // At the end of the text the null character stands in, which matches no second half of an
  // operator.
  char next = pos_ < text_.size() ? text_[pos_] : '\0';
  // Two-character operators have kinds of their own and leave op at 0, so Is('<') is false for <=.
  if (c == '<' && (next == '=' || next == '>')) {
    ++pos_;
    token->kind = next == '=' ? TokenKind::kLessEqual : TokenKind::kNotEqual;
    return kNoError;
  }
  if (c == '>' && next == '=') {
    ++pos_;
    token->kind = TokenKind::kGreaterEqual;
    return kNoError;
  }
  if (c == '<' || c == '>' || kOperators.find(c) != std::string_view::npos) {
    token->kind = TokenKind::kOperator;
    token->op = c;
    return kNoError;
  }
  return kErrUnexpectedCharacter;
}

void Lexer::ReadIdentifier(Token* token) {
  size_t start = pos_;
  while (pos_ < text_.size() && shell::IsNameChar(text_[pos_])) ++pos_;
  // A longer name is passed over whole, as field references pass it.
  token->text = text_.substr(start, std::min(pos_ - start, kMaxIdentifier));
  // One $ straight after the name is dropped, so Left$ reads as Left.
  if (pos_ < text_.size() && text_[pos_] == '$') ++pos_;
  token->kind = TokenKind::kIdentifier;
  for (const Keyword& keyword : kKeywords) {
    // The whole name must match, so "or" is the operator while "Order" stays an identifier.
    if (shell::EqualsNoCase(token->text, keyword.name)) {
      token->kind = keyword.kind;
      return;
    }
  }
}

// Takes currency signs on either side of the digits but keeps them out of the text: with $ and a
// decimal point, $12.50 gives 12.50. The decimal sign stays as the country writes it. A minus is
// never part of the number; it comes as an operator.
void Lexer::ReadNumber(Token* token) {
  while (pos_ < text_.size() && IsCurrencySymbol(text_[pos_])) ++pos_;
  size_t start = pos_;
  while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
  const std::string& decimal = settings_.country.s_decimal;
  if (!decimal.empty() && pos_ < text_.size() && text_[pos_] == decimal[0]) {
    ++pos_;
    while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
  }
  token->text = text_.substr(start, pos_ - start);
  while (pos_ < text_.size() && IsCurrencySymbol(text_[pos_])) ++pos_;
  token->kind = TokenKind::kNumber;
}

Error Lexer::ReadString(Token* token) {
  ++pos_;
  std::string text;
  while (pos_ < text_.size()) {
    char c = text_[pos_++];
    if (c == '"') {
      token->text = std::move(text);
      token->kind = TokenKind::kString;
      return kNoError;
    }
    // What follows a backslash goes to ReadEscape without being tested as a closing quote. A
    // backslash at the very end adds nothing, and the string counts as unterminated.
    if (c != '\\') {
      text.push_back(c);
    } else if (pos_ < text_.size()) {
      text.push_back(commands::ReadEscape(text_, &pos_));
    }
  }
  return kErrUnterminated;
}

// Takes everything up to the first closing brace as it stands, without escapes; {} gives an empty
// text. On an error pos_ stays at the opening brace.
Error Lexer::ReadBrace(Token* token) {
  size_t start = pos_ + 1;
  size_t close = text_.find('}', start);
  if (close == std::string_view::npos || close - start > kMaxBraceText) {
    return kErrUnterminated;
  }
  token->text = text_.substr(start, close - start);
  pos_ = close + 1;
  token->kind = TokenKind::kBrace;
  return kNoError;
}

}  // namespace lexora::evaluator
