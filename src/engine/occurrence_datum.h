#ifndef LEXORA_ENGINE_OCCURRENCE_DATUM_H_
#define LEXORA_ENGINE_OCCURRENCE_DATUM_H_

#include <cstdint>

namespace lexora::engine {

// The 32-bit datum of a term in the index leads to its records: with bit 31
// set it is the one record that holds the term; otherwise it is the .occ
// offset of the term's list block (0 is a valid offset).
inline constexpr uint32_t kOneRecordBit = 0x80000000;

inline bool IsOneRecordDatum(uint32_t datum) {
  return (datum & kOneRecordBit) != 0;
}
inline uint32_t OneRecordDatum(uint32_t record) {
  return record | kOneRecordBit;
}
inline uint32_t DatumRecord(uint32_t datum) { return datum & ~kOneRecordBit; }

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_OCCURRENCE_DATUM_H_
