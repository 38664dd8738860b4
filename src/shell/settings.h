#ifndef LEXORA_SHELL_SETTINGS_H_
#define LEXORA_SHELL_SETTINGS_H_

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace lexora::shell {

// The frame's remembered placement; an unset value lets the window system
// choose.
struct WindowPos {
  std::optional<int> left, top, width, height;

  bool operator==(const WindowPos&) const = default;
};

// One member per key of qlex.ini, with the documented defaults. The keys and
// their forms are listed in settings_keys.h; other subsystems read and change
// these in memory, and they reach the disk only through WriteSettings.
//
// Tick, VisibleTab, VisibleSpace and Pilcrow keep a 0 read from the file, so
// that the file is written back as it was; read them through TickInterval,
// VisibleTabChar, VisibleSpaceChar and PilcrowChar below, which turn the 0
// into the value it stands for.
struct Settings {
  uint32_t view_flags = 0x1A9;
  uint32_t import_flags = 0;
  int16_t name_format = -1;
  uint32_t edit_find_flags = 8;
  uint32_t search_flags = 0x14;
  char record_char = ':';
  char field_char = '-';
  uint16_t max_line = 16384;
  uint32_t export_flags = 0;
  uint16_t term_page_size = 4096;
  uint32_t hit_text_color = 0xFFFFFF;  // taken from the system at start-up
  uint32_t hit_back_color = 0x800000;
  uint16_t dde_time_out = 2;
  std::string dial_prefix;             // at most 32 characters
  char dial_type = 'T';
  char modem_port = '1';
  uint32_t print_flags = 0;
  WindowPos window_pos;
  uint32_t dial_flags = 0;
  uint32_t file_flags = 0;
  std::string extra_chars;             // at most 7
  std::string fold_table;              // at most 260
  uint16_t import_method = 0;
  uint16_t export_method = 0;
  uint16_t export_what = 2;            // 1-based choice
  uint16_t print_what = 2;
  uint32_t record_flags = 0;
  uint16_t tick = 1000;                // 0 means 2000: use TickInterval
  uint32_t sort_flags = 0;
  uint32_t spell_flags = 0;
  uint16_t spell_dialect = 32;
  uint16_t flash = 3;
  std::string main_dic = "ienm9311.dat";   // at most 12
  std::string personal_dic = "personal.dic";
  uint16_t layout_snap = 8;
  std::optional<std::string> middle_mouse;
  std::optional<std::string> right_mouse;
  std::string units = "mm";            // at most 4
  uint16_t visible_tab = 187;          // 0 means 187: use VisibleTabChar
  uint16_t visible_space = 183;        // 0 means 183: use VisibleSpaceChar
  uint16_t pilcrow = 182;              // 0 means 182: use PilcrowChar
  uint32_t log_flags = 0xFFFFFF7B;
  uint16_t spell_lang = 16;
  uint16_t hash_prime = 127;
  uint16_t personal_size = 20;

  // Section "files": the recent databases, most recent first.
  std::array<std::string, 4> mru_files;

  bool operator==(const Settings&) const = default;
};

// Milliseconds between frames of the progress animation.
inline uint16_t TickInterval(const Settings& s) {
  return s.tick == 0 ? 2000 : s.tick;
}
// The characters shown for a tab, a space and a line end while hidden
// characters are visible.
inline char VisibleTabChar(const Settings& s) {
  return static_cast<char>(s.visible_tab == 0 ? 187 : s.visible_tab);
}
inline char VisibleSpaceChar(const Settings& s) {
  return static_cast<char>(s.visible_space == 0 ? 183 : s.visible_space);
}
inline char PilcrowChar(const Settings& s) {
  return static_cast<char>(s.pilcrow == 0 ? 182 : s.pilcrow);
}

}  // namespace lexora::shell

#endif  // LEXORA_SHELL_SETTINGS_H_
