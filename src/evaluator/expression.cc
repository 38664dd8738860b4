/*
 * Evaluates an expression while parsing it, without building a tree. Run reads the first token and
 * calls Expression; from there each method handles one level of precedence, through AndTerm,
 * Comparison, Sum, Product and Power down to Primary, which returns to Expression for whatever is
 * nested. On entry token_ is the first token of the part to parse, and on success it is the first
 * token after it. Operands and results are texts kept in values_ and passed around as Value. After
 * an error every level returns without computing further, and the error's text becomes the result.
 */
#include "evaluator/expression.h"

#include <cmath>
#include <limits>
#include <optional>

#include "commands/substitute_variable.h"
#include "engine/database_state.h"
#include "evaluator/context.h"
#include "evaluator/functions.h"
#include "evaluator/lexer.h"
#include "evaluator/value_table.h"
#include "evaluator/value_text.h"
#include "records/definitions.h"
#include "records/field_id.h"
#include "records/shown_record.h"
#include "shell/app_state.h"
#include "shell/string_table.h"
#include "shell/text.h"

namespace lexora::evaluator {
namespace {

// Each level of nesting costs the parser a few stack frames and may hold a
// few values; deeper expressions are refused rather than followed.
constexpr int kMaxDepth = 200;

// Returned in place of a value once error_ is set. Callers must test failed() before handing a
// Value to values_.Take.
constexpr Value kNoValue = std::numeric_limits<Value>::max();

class Evaluation {
 public:
  Evaluation(Context& context, std::string_view text)
      : context_(context), lexer_(context.values, text) {}

  std::string Run();

 private:
  bool failed() const { return error_ != kNoError; }
  // The first error is kept, so a later one met while the outer levels return cannot replace it.
  Value Fail(Error error) {
    if (!failed()) error_ = error;
    return kNoValue;
  }
  // Reads the next token; false (the error kept) when the text starts none.
  bool Advance();

  Value Expression();
  Value AndTerm();
  Value Comparison();
  Value Sum();
  Value Product();
  Value Power();
  Value Primary();
  Value Identifier();
  Value CallFunction(const Function& function);
  Value FieldValue(const std::string& name);
  Value RecordValue(char which);

  double TakeNumber(Value value) {
    return ReadNumber(context_.values, values_.Take(value));
  }
  Value Number(double number) {
    return values_.Add(FormatNumber(context_.values, number));
  }
  Value Integer(int64_t number) { return values_.Add(FormatInteger(number)); }

  Context& context_;
  Lexer lexer_;
  Token token_;
  ValueTable values_;
  Error error_ = kNoError;
  int depth_ = 0;
};

bool Evaluation::Advance() {
  Error error = lexer_.Next(&token_);
  if (error != kNoError) Fail(error);
  return error == kNoError;
}

std::string Evaluation::Run() {
  Value value = kNoValue;
  if (Advance()) value = Expression();
  // The whole text must be used up: in "1 2" parsing stops after the 1, and the token left over is
  // an error.
  if (!failed() && token_.kind != TokenKind::kEnd) Fail(kErrBadSyntax);
  if (failed()) return std::string(shell::LoadString(error_).value_or(""));
  return values_.Take(value);
}

Value Evaluation::Expression() {
  // Depth is counted only here because parentheses, arguments, subscripts and prefix operators all
  // come back through Expression. With 200 levels open, the next one fails.
  if (depth_ == kMaxDepth) return Fail(kErrTooDeep);
  ++depth_;
  Value left = AndTerm();
  while (!failed() && token_.kind == TokenKind::kOr) {
    if (!Advance()) break;
    Value right = AndTerm();
    if (failed()) break;
    // Both operands have been evaluated by now, so there is no short circuit: an error on the
    // right fails the expression even when the left is nonzero.
    bool a = TakeNumber(left) != 0;
    bool b = TakeNumber(right) != 0;
    left = Integer(a || b ? 1 : 0);
  }
  --depth_;
  return failed() ? kNoValue : left;
}

Value Evaluation::AndTerm() {
  Value left = Comparison();
  while (!failed() && token_.kind == TokenKind::kAnd) {
    if (!Advance()) break;
    Value right = Comparison();
    if (failed()) break;
    bool a = TakeNumber(left) != 0;
    bool b = TakeNumber(right) != 0;
    left = Integer(a && b ? 1 : 0);
  }
  return failed() ? kNoValue : left;
}

Value Evaluation::Comparison() {
  Value left = Sum();
  while (!failed()) {
    // Copied because Advance overwrites token_ before the operator is applied.
    TokenKind kind = token_.kind;
    char op = token_.op;
    bool relational =
        kind == TokenKind::kLessEqual || kind == TokenKind::kNotEqual ||
        kind == TokenKind::kGreaterEqual ||
        (kind == TokenKind::kOperator && (op == '=' || op == '<' || op == '>'));
    if (!relational || !Advance()) break;
    Value right = Sum();
    if (failed()) break;
    std::string a = values_.Take(left);
    std::string b = values_.Take(right);
    int order = CompareValueTexts(context_.values, a, b);
    bool holds = false;
    switch (kind) {
      case TokenKind::kLessEqual:
        holds = order <= 0;
        break;
      case TokenKind::kNotEqual:
        holds = order != 0;
        break;
      case TokenKind::kGreaterEqual:
        holds = order >= 0;
        break;
      default:
        holds = op == '=' ? order == 0 : (op == '<' ? order < 0 : order > 0);
        break;
    }
    // The result becomes the left operand of a following comparison: 3>2>1 compares 1 with 1 and
    // gives 0.
    left = Integer(holds ? 1 : 0);
  }
  return failed() ? kNoValue : left;
}

Value Evaluation::Sum() {
  Value left = Product();
  while (!failed() && (token_.Is('+') || token_.Is('-'))) {
    char op = token_.op;
    if (!Advance()) break;
    Value right = Product();
    if (failed()) break;
    std::string a = values_.Take(left);
    std::string b = values_.Take(right);
    // Values carry no type, so the two texts decide: both must read as numbers to be added or
    // subtracted, and a single text that does not makes them join.
    if (IsNumericText(context_.values, a) &&
        IsNumericText(context_.values, b)) {
      double x = ReadNumber(context_.values, a);
      double y = ReadNumber(context_.values, b);
      left = Number(op == '+' ? x + y : x - y);
    } else {
      // Texts join, for "-" as for "+".
      AppendWithinLimit(&a, b);
      left = values_.Add(std::move(a));
    }
  }
  return failed() ? kNoValue : left;
}

Value Evaluation::Product() {
  Value left = Power();
  while (!failed() &&
         (token_.Is('*') || token_.Is('/') || token_.kind == TokenKind::kMod)) {
    char op = token_.kind == TokenKind::kMod ? '%' : token_.op;
    if (!Advance()) break;
    Value right = Power();
    if (failed()) break;
    double x = TakeNumber(left);
    double y = TakeNumber(right);
    // A remainder by zero is as undefined as the quotient.
    if (op != '*' && y == 0) return Fail(kErrDivideByZero);
    // std::fmod gives the remainder the sign of the left operand, so -7 and 3 leave -1.
    left = Number(op == '*' ? x * y : (op == '/' ? x / y : std::fmod(x, y)));
  }
  return failed() ? kNoValue : left;
}

Value Evaluation::Power() {
  Value left = Primary();
  while (!failed() && token_.Is('^')) {
    if (!Advance()) break;
    Value right = Primary();
    if (failed()) break;
    double x = TakeNumber(left);
    double y = TakeNumber(right);
    // Powers group from the left: 2^3^2 is 8^2 = 64.
    left = Number(std::pow(x, y));
  }
  return failed() ? kNoValue : left;
}

Value Evaluation::Primary() {
  switch (token_.kind) {
    case TokenKind::kNot: {
      if (!Advance()) return kNoValue;
      // The operand is a full Expression, so the negation covers every operator that follows, up
      // to a closing bracket, a separator or the end.
      Value value = Expression();
      if (failed()) return kNoValue;
      return Integer(TakeNumber(value) == 0 ? 1 : 0);
    }
    case TokenKind::kNumber:
    case TokenKind::kString: {
      Value value = values_.Add(std::move(token_.text));
      return Advance() ? value : kNoValue;
    }
    case TokenKind::kBrace: {
      std::string value;
      // The braces are put back around the name for SubstituteVariable. What it yields is used as
      // a value and not parsed as part of the expression.
      commands::SubstituteVariable(context_.app, "{" + token_.text + "}",
                                   &value, kMaxValueText, 0, 0);
      Value result = values_.Add(std::move(value));
      return Advance() ? result : kNoValue;
    }
    case TokenKind::kIdentifier:
      return Identifier();
    case TokenKind::kOperator:
      break;
    default:
      return Fail(kErrBadSyntax);
  }
  char op = token_.op;
  switch (op) {
    case '-':
    case '+': {
      if (!Advance()) return kNoValue;
      // As with kNot, the sign applies to all that follows: -2+3 is -(2+3) = -5, while (-2)+3 is
      // 1.
      Value value = Expression();
      if (failed() || op == '+') return value;
      return Number(-TakeNumber(value));
    }
    case '(': {
      if (!Advance()) return kNoValue;
      Value value = Expression();
      if (failed()) return kNoValue;
      if (!token_.Is(')')) return Fail(kErrParenExpected);
      return Advance() ? value : kNoValue;
    }
    case '!':
    case ':':
    case '#':
    case '@': {
      // These operators stand alone as values and take no operand, so only the operator itself is
      // passed over afterwards.
      Value value = RecordValue(op);
      return Advance() ? value : kNoValue;
    }
    default:
      return Fail(kErrBadSyntax);
  }
}

Value Evaluation::RecordValue(char which) {
  const engine::DatabaseState* db = context_.db;
  if (db == nullptr) return values_.Add("");
  switch (which) {
    case '!':
      return values_.Add(db->current_record.record_name);
    case ':':
      return values_.Add(db->current_record.record_type);
    case '#': {
      std::optional<uint32_t> number = records::CurrentRecordNumber(*db);
      if (!number) return values_.Add("");
      // Widened to 64 bits before the additions. Record number 4 shows as 5 with a recno_base of
      // 0, and as 105 with 100.
      return Integer(static_cast<int64_t>(*number) + 1 + db->header.recno_base);
    }
    default:
      return values_.Add(db->path);
  }
}

Value Evaluation::Identifier() {
  // Taken out before Advance, which reuses token_ for the next token.
  std::string name = std::move(token_.text);
  if (!Advance()) return kNoValue;
  if (token_.Is('(')) {
    // A name that is no function falls through to the field lookup with the '(' still unread, so
    // even a known field followed by '(' ends in an error.
    if (const Function* function = FindFunction(name)) {
      return CallFunction(*function);
    }
  }
  return FieldValue(name);
}

Value Evaluation::CallFunction(const Function& function) {
  if (!Advance()) return kNoValue;
  Call call{context_, {}};
  // The signature's length fixes the number of arguments: one too few stops at the missing
  // separator, one too many at the missing parenthesis.
  for (size_t i = 0; i < function.signature.size(); ++i) {
    if (i > 0) {
      if (token_.kind != TokenKind::kSeparator) {
        return Fail(kErrSeparatorExpected);
      }
      if (!Advance()) return kNoValue;
    }
    Value argument = Expression();
    if (failed()) return kNoValue;
    call.args.push_back(values_.Take(argument));
  }
  if (!token_.Is(')')) return Fail(kErrParenExpected);
  // The token after the parenthesis is read before the handler runs, so a malformed one there
  // fails the evaluation without the function being called.
  if (!Advance()) return kNoValue;
  std::string result = function.handler(call);
  // An error set by the handler overrides whatever text it returned.
  if (call.error != kNoError) return Fail(call.error);
  return values_.Add(std::move(result));
}

Value Evaluation::FieldValue(const std::string& name) {
  uint16_t id = records::FieldId(name);
  const engine::DatabaseState* db = context_.db;
  const records::CurrentRecord* record =
      db != nullptr ? &db->current_record : nullptr;
  bool present = record != nullptr && records::FindField(*record, id, 1) >= 0;
  const records::Definitions& defs =
      records::ActiveDefinitions(context_.app, context_.db);
  // A field that is defined but absent from the record is no error and reads as empty; only a name
  // unknown to both the record and the definitions fails.
  if (!present && records::FieldIndexById(defs.fields, id) < 0) {
    return Fail(kErrUnknownSymbol);
  }
  // A field type the record lacks reads its occurrence too, so that
  // Author[2] gives nothing whether or not the record has an Author.
  int64_t occurrence = 1;
  if (token_.Is('[')) {
    if (!Advance()) return kNoValue;
    Value value = Expression();
    if (failed()) return kNoValue;
    occurrence = ReadInteger(context_.values, values_.Take(value));
    if (!token_.Is(']')) return Fail(kErrBracketExpected);
    if (!Advance()) return kNoValue;
  }
  // The upper limit is tested before the cast to int below, where 4294967297 could otherwise turn
  // into occurrence 1.
  if (!present || occurrence < 0 ||
      occurrence > static_cast<int64_t>(records::kMaxFields)) {
    return values_.Add("");
  }
  int index = records::FindField(*record, id, static_cast<int>(occurrence));
  return values_.Add(index < 0 ? std::string()
                               : record->fields[index].ShownText());
}

}  // namespace

std::string EvaluateExpression(shell::AppState& app, engine::DatabaseState* db,
                               std::string_view text) {
  std::string_view rest = text;
  while (!rest.empty() && shell::IsWhiteSpace(rest.front()))
    rest.remove_prefix(1);
  // One leading '=' is dropped, so "=1+2" and "1+2" evaluate alike; a second one reaches the
  // parser and is a syntax error.
  if (!rest.empty() && rest.front() == '=') rest.remove_prefix(1);
  Context context(app, db);
  return Evaluation(context, rest).Run();
}

}  // namespace lexora::evaluator
