/*
 * Turns fax-coded data into rows of one bit a pixel. DecodeFax walks the rows; BitReader hands out
 * single bits and, led by a CodeTree, whole codes and runs. A row is first decoded to a list of
 * colour changes and only then painted, because a two-dimensional row is described by its distance
 * from the changes of the row above. The order is fixed: each row becomes the reference of the
 * next, so rows cannot be decoded apart. A row that fails stops the decoding, with the rows before
 * it already painted.
 */
#include "layout/fax_decoder.h"

#include <algorithm>
#include <vector>

#include "layout/fax_codes.h"

namespace lexora::layout {

namespace {

// A binary tree of one code table: each code's bits lead from the root to
// the leaf that holds its value.
class CodeTree {
 public:
  explicit CodeTree(std::span<const FaxCode> codes) {
    // The root is node 0 and is nobody's child, so a child of 0 can mean that no code goes that
    // way.
    nodes_.push_back(Node{});
    for (const FaxCode& code : codes) {
      size_t at = 0;
      for (const char* bit = code.bits; *bit != '\0'; ++bit) {
        int b = *bit == '1';
        if (nodes_[at].child[b] == 0) {
          // Nodes are linked by index, not pointer, since push_back may move them.
          nodes_[at].child[b] = static_cast<int>(nodes_.size());
          nodes_.push_back(Node{});
        }
        at = nodes_[at].child[b];
      }
      nodes_[at].value = code.value;
    }
  }

  struct Node {
    int child[2] = {0, 0};
    // Stays -1 on inner nodes; Code takes any value from 0 up as the end of a code.
    int value = -1;
  };
  const Node& node(int at) const { return nodes_[at]; }

 private:
  std::vector<Node> nodes_;
};

const CodeTree& WhiteTree() {
  static const CodeTree tree(WhiteRunCodes());
  return tree;
}
const CodeTree& BlackTree() {
  static const CodeTree tree(BlackRunCodes());
  return tree;
}
const CodeTree& ModeTree() {
  static const CodeTree tree(ModeCodes());
  return tree;
}

enum class Read { kOk, kEnd, kBadCode };

class BitReader {
 public:
  BitReader(std::span<const uint8_t> data, bool low_first)
      : data_(data), low_first_(low_first) {}

  // The next bit, or -1 at the end of the data.
  int Bit() {
    if (at_ >= data_.size() * 8) return -1;
    uint8_t byte = data_[at_ / 8];
    int shift = low_first_ ? at_ % 8 : 7 - at_ % 8;
    ++at_;
    return (byte >> shift) & 1;
  }
  void AlignToByte() { at_ = (at_ + 7) / 8 * 8; }
  size_t position() const { return at_; }
  void set_position(size_t at) { at_ = at; }

  Read Code(const CodeTree& tree, int* value) {
    // Goes down one level for each bit and stops at the first node with a value, which needs a
    // table where no code begins another.
    int at = 0;
    while (true) {
      int bit = Bit();
      if (bit < 0) return Read::kEnd;
      at = tree.node(at).child[bit];
      if (at == 0) return Read::kBadCode;
      if (tree.node(at).value >= 0) {
        *value = tree.node(at).value;
        return Read::kOk;
      }
    }
  }

  // One run of a colour: make-up codes, then the terminating code.
  Read Run(int colour, int64_t* run) {
    const CodeTree& tree = colour == 0 ? WhiteTree() : BlackTree();
    *run = 0;
    while (true) {
      int value;
      Read r = Code(tree, &value);
      if (r != Read::kOk) return r;
      *run += value;
      // Values from 64 up only add to the run and another code follows: 200 is 192 and then 8. A
      // run of exactly 64 still needs the code for 0.
      if (value < 64) return Read::kOk;
    }
  }

  // Passes over end-of-line codes (eleven or more zero bits, then a one):
  // true when there was one.
  bool SkipEndsOfLine() {
    bool seen = false;
    while (true) {
      size_t start = at_;
      int zeros = 0;
      int bit;
      while ((bit = Bit()) == 0) ++zeros;
      if (bit == 1 && zeros >= 11) {
        seen = true;
        continue;
      }
      // Too few zeros, or the end of the data: the bits belong to the next row and are given back.
      at_ = start;
      return seen;
    }
  }

 private:
  std::span<const uint8_t> data_;
  bool low_first_;
  size_t at_ = 0;
};

PictureError Failure(Read r) {
  return r == Read::kEnd ? PictureError::kShortHeader
                         : PictureError::kBadHeader;
}

// A row is kept as the places where its colour changes, white first; the
// row's width twice closes it, so that a search past the last change ends.
using Changes = std::vector<int>;

// Colours alternate from white, so a row that starts black has a white run of 0 first. With a
// width of 10, runs of 0, 4 and 6 give the changes 0, 4, 10. Runs past the edge are cut to the
// width.
Read OneDimensionalRow(BitReader& in, int width, Changes* row) {
  row->clear();
  int64_t a0 = 0;
  int colour = 0;
  while (a0 < width) {
    int64_t run;
    Read r = in.Run(colour, &run);
    if (r != Read::kOk) return r;
    a0 = std::min<int64_t>(a0 + run, width);
    row->push_back(static_cast<int>(a0));
    colour ^= 1;
  }
  return Read::kOk;
}

Read TwoDimensionalRow(BitReader& in, int width, const Changes& reference,
                       Changes* row) {
  row->clear();
  // Starts left of the first pixel, so that a change at 0 in the reference row still counts as
  // right of a0.
  int64_t a0 = -1;
  int colour = 0;
  size_t j = 0;
  while (a0 < width) {
    // b1: the first change of the reference row right of a0 to the other
    // colour; b2 the one after it.
    while (j > 0 && reference[j - 1] > a0) --j;
    // Even places in the list turn black and odd ones white, so b1's place has the parity of the
    // current colour. Stopping at the last but one entry keeps reference[j + 1] within the list.
    while (j + 2 < reference.size() &&
           (reference[j] <= a0 || static_cast<int>(j % 2) != colour)) {
      ++j;
    }
    int64_t b1 = reference[j];
    int64_t b2 = reference[j + 1];
    int mode;
    Read r = in.Code(ModeTree(), &mode);
    if (r != Read::kOk) return r;
    if (mode == kFaxPass) {
      // The colour goes on unbroken beneath b2, so no change is recorded and the colour stays.
      a0 = b2;
      continue;
    }
    if (mode == kFaxHorizontal) {
      int64_t first, second;
      if ((r = in.Run(colour, &first)) != Read::kOk) return r;
      if ((r = in.Run(colour ^ 1, &second)) != Read::kOk) return r;
      int64_t a1 = std::min<int64_t>(std::max<int64_t>(a0, 0) + first, width);
      int64_t a2 = std::min<int64_t>(a1 + second, width);
      row->push_back(static_cast<int>(a1));
      row->push_back(static_cast<int>(a2));
      a0 = a2;
      continue;
    }
    if (mode == kFaxExtension) return Read::kBadCode;
    static constexpr int kShift[] = {0, 1, 2, 3, -1, -2, -3};
    // The table follows the order of FaxMode from kFaxVertical0 on. With b1 at 20,
    // kFaxVerticalRight2 gives 22 and kFaxVerticalLeft3 gives 17.
    int64_t a1 = b1 + kShift[mode - kFaxVertical0];
    if (a1 < 0 || a1 < a0) return Read::kBadCode;
    a1 = std::min<int64_t>(a1, width);
    row->push_back(static_cast<int>(a1));
    a0 = a1;
    colour ^= 1;
  }
  return Read::kOk;
}

void PaintRow(const Changes& row, int width, uint8_t* out) {
  // Black runs from an even entry to the odd one after it, or to the edge when there is none.
  for (size_t i = 0; i < row.size(); i += 2) {
    int from = row[i];
    int to = i + 1 < row.size() ? row[i + 1] : width;
    for (int x = from; x < to && x < width; ++x) {
      out[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
}

}  // namespace

PictureError DecodeFax(std::span<const uint8_t> data, const FaxCoding& coding,
                       int width, int rows, std::span<uint8_t> out) {
  const size_t row_bytes = (static_cast<size_t>(width) + 7) / 8;
  if (out.size() < row_bytes * rows) return PictureError::kBadHeader;
  BitReader in(data, coding.low_bit_first);
  // A white row has no change before its end, so only the closing pair remains.
  Changes reference{width, width};
  Changes row;
  for (int y = 0; y < rows; ++y) {
    bool two_d = coding.kind == FaxCoding::kGroup4;
    if (coding.kind == FaxCoding::kModifiedHuffman) {
      if (y > 0) in.AlignToByte();
    } else if (coding.kind == FaxCoding::kGroup3) {
      in.SkipEndsOfLine();
      if (coding.two_dimensional) {
        int tag = in.Bit();
        if (tag < 0) return PictureError::kShortHeader;
        two_d = tag == 0;
      }
    }
    Read r = two_d ? TwoDimensionalRow(in, width, reference, &row)
                   : OneDimensionalRow(in, width, &row);
    if (r != Read::kOk) return Failure(r);
    PaintRow(row, width, &out[y * row_bytes]);
    // Done after one-dimensional rows too, as the next row may be coded against this one.
    reference = row;
    reference.push_back(width);
    reference.push_back(width);
  }
  return PictureError::kNone;
}

}  // namespace lexora::layout
