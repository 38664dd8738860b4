#ifndef LEXORA_SEARCH_SEARCH_TEXTS_H_
#define LEXORA_SEARCH_SEARCH_TEXTS_H_

#include "shell/message_numbers.h"

namespace lexora::search {

// The string numbers of the overview, the index browser and the
// field-condition forms.

// Texts.
inline constexpr unsigned kTextFirstChoice = 230;    // "(First)"
inline constexpr unsigned kTextNameChoice = 231;     // "(Name)"
inline constexpr unsigned kTextTypeChoice = 232;     // "(Type)"
inline constexpr unsigned kTextNotPresent = 237;     // "(Not Present)"
inline constexpr unsigned kTextSearchButtons = 534;  // "&Find|Widen|..."
inline constexpr unsigned kTextListIndexTitle = 618;
inline constexpr unsigned kTextOpenSulkTitle = 623;
inline constexpr unsigned kTextTextFilesFilter = 151;
inline constexpr unsigned kTextAllFilesFilter = 155;
// The field choices of the Search form, "(Any text field)" onward.
inline constexpr unsigned kTextFirstFieldChoice = 890;

// Messages.
inline constexpr unsigned kMsgTermsListed = 420;  // "%ld terms listed..."
inline constexpr unsigned kMsgOverviewTooLong = 439;
inline constexpr unsigned kMsgHitListEmpty = 465;
inline constexpr unsigned kMsgNothingEntered = 535;
inline constexpr unsigned kMsgSearchExists = 536;  // Yes, No

}  // namespace lexora::search

#endif  // LEXORA_SEARCH_SEARCH_TEXTS_H_
