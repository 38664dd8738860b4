#ifndef LEXORA_PRINT_PRINT_FORMAT_H_
#define LEXORA_PRINT_PRINT_FORMAT_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexora::print {

// The longest texts a loaded format keeps; longer ones are cut.
inline constexpr size_t kMaxHeaderText = 40;
inline constexpr size_t kMaxPageFaceName = 32;
inline constexpr size_t kMaxElementFaceName = 31;
inline constexpr size_t kMaxElementText = 159;
inline constexpr size_t kMaxRecordTypeName = 31;

enum class Align { kLeft, kCenter, kRight };

// The font a page or an element asks for. Points 0: none given.
struct FormatFont {
  std::string face_name;
  int points = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
  uint32_t color = 0;  // 0x00BBGGRR

  bool operator==(const FormatFont&) const = default;
};

// Where the three texts of a header or footer stand.
enum BandPosition { kBandLeft = 0, kBandCentre = 1, kBandRight = 2 };

// The page settings of a format. Lengths are tenths of a millimetre here
// and whole millimetres in the file.
struct PageSettings {
  int rows = 1;
  int columns = 1;
  int left_margin = 0;
  int top_margin = 0;
  int bottom_margin = 0;
  std::array<std::string, 3> header;  // by BandPosition
  std::array<std::string, 3> footer;
  FormatFont font;

  bool operator==(const PageSettings&) const = default;
};

// One thing printed in a record's cell: a field reference "{Name}", a
// special value "{@Date}" or fixed text. Its rectangle is relative to the
// cell's top-left corner, in tenths of a millimetre.
struct FormatElement {
  std::string text;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  Align align = Align::kLeft;
  bool border = false;
  FormatFont font;

  bool operator==(const FormatElement&) const = default;
};

// How the records of one type are printed: the size of their cell and the
// gaps to its right and below it (tenths of a millimetre), and the cell's
// elements in order.
struct RecordSection {
  std::string record_type;
  int width = 0;
  int height = 0;
  int right_gap = 0;
  int bottom_gap = 0;
  bool border = false;
  bool new_page = false;
  std::vector<FormatElement> elements;

  bool operator==(const RecordSection&) const = default;
};

// A print format file (.prn): the page settings, then one section per
// record type.
struct PrintFormat {
  PageSettings page;
  std::vector<RecordSection> sections;

  // The first section for `record_type`, compared case-blind; nullptr when
  // there is none.
  const RecordSection* Find(std::string_view record_type) const;
};

// What an element's text is.
enum class ElementKind { kFieldReference, kSpecialValue, kFixedText };
ElementKind KindOfElement(std::string_view text);

}  // namespace lexora::print

#endif  // LEXORA_PRINT_PRINT_FORMAT_H_
