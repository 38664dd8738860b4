/*
 * Passes requests and commands to the hooks in AppState, and splits a link text into the three
 * parts of a request. Failures found here come back as ordinary text, so callers cannot tell them
 * from data by type.
 */
#include "evaluator/dde_client.h"

#include "evaluator/errors.h"
#include "shell/app_state.h"
#include "shell/string_table.h"
#include "shell/text.h"

namespace lexora::evaluator {
namespace {

// Longer items are cut to this length.
constexpr size_t kMaxItem = 260;

std::string ErrorText(Error error) {
  return std::string(shell::LoadString(error).value_or(""));
}

bool EndsToken(char c) {
  return shell::IsWhiteSpace(c) || c == '|' || c == '!';
}

// Passes over white space and the characters of `also`, in any mix and number.
void Skip(std::string_view text, size_t* pos, std::string_view also) {
  while (*pos < text.size() &&
         (shell::IsWhiteSpace(text[*pos]) ||
          also.find(text[*pos]) != std::string_view::npos)) {
    ++*pos;
  }
}

std::string_view NextToken(std::string_view text, size_t* pos) {
  size_t start = *pos;
  while (*pos < text.size() && !EndsToken(text[*pos])) ++*pos;
  return text.substr(start, *pos - start);
}

}  // namespace

std::string DdeRequestText(shell::AppState& app, std::string_view service,
                           std::string_view topic, std::string_view item) {
  if (app.dde_request == nullptr) return ErrorText(kErrNoDdeServer);
  return app.dde_request(app, service, topic, item);
}

std::string DdeExecuteText(shell::AppState& app, std::string_view service,
                           std::string_view topic, std::string_view command) {
  if (app.dde_execute == nullptr) return ErrorText(kErrNoDdeServer);
  return app.dde_execute(app, service, topic, command);
}

// Only a '!' after the first '|' counts, so "a!b|c" is no link.
bool IsDdeLink(std::string_view text) {
  size_t bar = text.find('|');
  return bar != std::string_view::npos &&
         text.find('!', bar + 1) != std::string_view::npos;
}

std::string DdeLinkText(shell::AppState& app, std::string_view text) {
  size_t pos = 0;
  Skip(text, &pos, "");
  std::string_view service = NextToken(text, &pos);
  Skip(text, &pos, "|");
  std::string_view topic = NextToken(text, &pos);
  Skip(text, &pos, "|!");
  // The item keeps everything left, inner spaces included: "srv | top!a b" gives "srv", "top" and
  // "a b". pos never exceeds the text's size, so substr cannot throw.
  std::string_view item = text.substr(pos, kMaxItem);
  return DdeRequestText(app, service, topic, item);
}

}  // namespace lexora::evaluator
