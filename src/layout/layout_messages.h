#ifndef LEXORA_LAYOUT_LAYOUT_MESSAGES_H_
#define LEXORA_LAYOUT_LAYOUT_MESSAGES_H_

namespace lexora::layout {

// The numbers of the string table that screen layouts show.
inline constexpr unsigned kMsgNotLayout = 353;      // path
inline constexpr unsigned kMsgLayoutChanged = 417;  // path; Yes, No
inline constexpr unsigned kMsgUnknownSymbol = 707;
inline constexpr unsigned kTextLayoutExtension = 126;  // "lay"
inline constexpr unsigned kTextLayoutFilter = 157;
inline constexpr unsigned kTextNewLayoutTitle = 606;
inline constexpr unsigned kTextOpenLayoutTitle = 607;
inline constexpr unsigned kTextSaveLayoutTitle = 608;
inline constexpr unsigned kTextSnapGridTitle = 682;
inline constexpr unsigned kTextSnapGridPrompt = 683;

}  // namespace lexora::layout

#endif  // LEXORA_LAYOUT_LAYOUT_MESSAGES_H_
