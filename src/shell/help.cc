/*
 * Turns a help topic, a context number with an optional keyword, into the address of an HTML page
 * and hands it to the platform's shell. OpenHelp gets the address from HelpTopicUrl, which finds
 * the page by binary search in a constant table and escapes the path with FileUrl. An address with
 * a section is then wrapped in a small redirecting page, if that page can be written.
 */
#include "shell/help.h"

#include <algorithm>
#include <iterator>

#include "platform/files.h"
#include "shell/app_state.h"
#include "shell/buttons.h"
#include "shell/message_numbers.h"
#include "shell/messages.h"
#include "shell/paths.h"
#include "shell/text.h"

namespace lexora::shell {
namespace {

// Ascending by context. Dialogs without a page of their own are sections
// of the page of the menu whose command opens them.
constexpr HelpPage kHelpPages[] = {
    {kHelpContentsContext, "index.html"},
    {kHelpIndexContext, "topics.html"},
    {kHelpUsingContext, "using_help.html"},
    {kHelpFileMenuContext, "file_menu.html"},
    {kHelpEditMenuContext, "edit_menu.html"},
    {kHelpSearchMenuContext, "search_menu.html"},
    {kHelpViewMenuContext, "view_menu.html"},
    {kHelpFieldMenuContext, "field_menu.html"},
    {kHelpRecordMenuContext, "record_menu.html"},
    {kHelpWindowMenuContext, "window_menu.html"},
    {kHelpHelpMenuContext, "help_menu.html"},
    {kHelpCommandsContext, "commands.html"},
    {kHelpQueriesContext, "queries.html"},
    {kHelpFunctionsContext, "functions.html"},
    {100, "help_menu.html#about"},
    {200, "search_options.html"},
    {300, "define_fields.html"},
    {400, "define_records.html"},
    {500, "file_options.html"},
    {600, "choose_record_type.html"},
    {700, "search_menu.html#search-dialog"},
    {800, "file_menu.html#export-format-editor"},
    {900, "file_menu.html#import"},
    {1000, "file_menu.html#export"},
    {1100, "using_help.html#progress"},
    {1200, "change_password.html"},
    {1251, "sulk.html"},
    {1300, "view_menu.html#overview"},
    {1400, "view_options.html"},
    {1700, "choose_field.html"},
    {1800, "file_menu.html#print-format-editor"},
    {1900, "file_menu.html#print-format-editor"},
    {2000, "file_menu.html#print-format-editor"},
    {2200, "search_menu.html#list-all-hits"},
    {2300, "search_menu.html#synonyms"},
    {2400, "search_menu.html#synonyms"},
    {2500, "search_menu.html#search-form"},
    {2700, "help_menu.html#about"},
    {2800, "file_menu.html#print"},
    {3100, "view_menu.html#sort"},
    {3200, "record_menu.html#undelete"},
    {3300, "autodial.html"},
    {3500, "buttons.html"},
    {3600, "record_menu.html#modify-kin"},
    {3700, "using_help.html#input-box"},
    {3900, "using_help.html#input-box"},
    {4200, "name_format.html"},
    {4500, "record_menu.html#record-name"},
    {4800, "file_menu.html#database-header"},
    {4900, "search_menu.html#dedupe"},
    {5000, "view_menu.html#hit-list-options"},
    {5200, "search_menu.html#index-browser"},
    {5300, "functions.html"},
    {5400, "commands.html"},
    {5700, "edit_menu.html#word-lists"},
    {5800, "record_menu.html#kin"},
    {5900, "record_menu.html#kin"},
    {6100, "log_options.html"},
};

// The page that sends the browser on to a section: the desktop's opener
// hands a file: URL to the browser as a bare path when no desktop
// environment runs, and the section after '#' is lost on the way.
constexpr std::string_view kTopicPageName = "help_topic.html";

// The address goes in twice, as an immediate refresh and as a link to click where the refresh is
// not followed. It is inserted as it stands, so the caller must pass it already escaped.
std::string TopicPage(std::string_view url) {
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta http-equiv=\"refresh\" content=\"0; url=";
  page += url;
  page += "\">\n<title>Lexora help</title>\n</head>\n<body>\n<p><a href=\"";
  page += url;
  page += "\">Lexora help</a></p>\n</body>\n</html>\n";
  return page;
}

// '/' is let through so that a path keeps its separators. '#' and '%' are not, or a file name
// holding one would start a section or a false escape.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
         (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' ||
         c == '~' || c == '/';
}

}  // namespace

std::string FileUrl(std::string_view path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  // Bytes are taken as unsigned so that c >> 4 stays within kHex for values of 128 and more: 0xE9
  // becomes %E9.
  for (unsigned char c : path) {
    if (Unreserved(c)) {
      url.push_back(static_cast<char>(c));
    } else {
      url.push_back('%');
      url.push_back(kHex[c >> 4]);
      url.push_back(kHex[c & 0xF]);
    }
  }
  return url;
}

std::span<const HelpPage> HelpPages() { return kHelpPages; }

const HelpPage* FindHelpPage(int context) {
  const HelpPage* end = std::end(kHelpPages);
  // The search stops at the first context not below the wanted one, so the equality test is what
  // rejects gaps: 150 stops at the entry for 200 and gives nullptr. This relies on the table
  // staying in ascending order.
  const HelpPage* at = std::lower_bound(
      std::begin(kHelpPages), end, context,
      [](const HelpPage& page, int wanted) { return page.context < wanted; });
  return at != end && at->context == context ? at : nullptr;
}

std::string HelpKeywordAnchor(std::string_view keyword) {
  keyword = TrimWhiteSpace(keyword);
  size_t end = 0;
  while (end < keyword.size() &&
         (IsNameChar(keyword[end]) || keyword[end] == '$')) {
    ++end;
  }
  return std::string(keyword.substr(0, end));
}

std::string HelpTopicUrl(std::string_view help_file,
                         const platform::HelpTopic& topic) {
  const HelpPage* page = FindHelpPage(topic.context);
  // The contents entry must stay in the table, since its result is used without another test.
  if (page == nullptr) page = FindHelpPage(kHelpContentsContext);
  std::string_view file = page->page;
  std::string anchor;
  // The section is split off before the path is escaped, because FileUrl would turn its '#' into
  // %23.
  if (size_t hash = file.find('#'); hash != std::string_view::npos) {
    anchor = std::string(file.substr(hash + 1));
    file = file.substr(0, hash);
  }
  // A keyword takes precedence over the table's section: context 5300 with "AddDays()" gives
  // functions.html#AddDays. One that yields no name leaves the section in place.
  if (std::string keyword = HelpKeywordAnchor(topic.keyword);
      !keyword.empty()) {
    anchor = keyword;
  }
  std::string url = FileUrl(JoinPath(DirectoryPart(help_file), file));
  if (!anchor.empty()) url += "#" + FileUrl(anchor).substr(7);
  return url;
}

bool OpenHelp(AppState& app, const platform::HelpTopic& topic) {
  if (app.help_file.empty()) {
    ShowMessage(app, kFrameWindow, kBtnOk, kMsgCannotOpen,
                {std::string("help/index.html")});
    return false;
  }
  std::string url = HelpTopicUrl(app.help_file, topic);
  std::string opened = url;
  // Without a section, a settings directory or file access, or when the write fails, the direct
  // address is opened instead.
  if (url.find('#') != std::string::npos && !app.settings_directory.empty() &&
      app.platform.files != nullptr) {
    // The URL holds only escaped bytes, so it cannot end the attribute.
    std::string page = JoinPath(app.settings_directory, kTopicPageName);
    if (platform::WriteWholeFile(*app.platform.files, page, TopicPage(url))) {
      opened = FileUrl(page);
    }
  }
  if (app.platform.shell != nullptr && app.platform.shell->OpenUrl(opened)) {
    return true;
  }
  // Names the real page, not the redirecting one that may have been tried.
  ShowMessage(app, kFrameWindow, kBtnOk, kMsgCannotOpen, {url});
  return false;
}

}  // namespace lexora::shell
