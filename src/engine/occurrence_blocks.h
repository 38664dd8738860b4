#ifndef LEXORA_ENGINE_OCCURRENCE_BLOCKS_H_
#define LEXORA_ENGINE_OCCURRENCE_BLOCKS_H_

#include <cstdint>
#include <span>
#include <vector>

#include "engine/occurrence_block.h"
#include "engine/occurrence_file.h"

namespace lexora::shell {
struct AppState;
}

namespace lexora::engine {

// The blocks as this program sees them: the file with the open lists (see
// OpenLists) written over it. Writes of a list are held as its block's
// open list while the lists are kept (OccurrenceFile::keep_tails).

// Reads the block at `offset` and decodes its list into *records; an open
// list is taken from memory, and then occ.block_buffer holds its bytes as
// it does a block read from the file. Each
// failure logs its extended message: 44 the file could not be read, 45 the
// block is cut short by the end of the file, 49 the block is free, 113 its
// header or list is damaged (used length below 8 or above the capacity,
// capacity past the end of the file, a list that does not decode), 112 no
// memory for it.
bool ReadListBlock(shell::AppState& app, OccurrenceFile& occ, uint32_t offset,
                   BlockHeader* header, std::vector<uint32_t>* records);

// Finds room for a block of at least `capacity` bytes: the first free-block
// table entry large enough, else the end of the file, where a free block of
// exactly that capacity is written. When the disk is full the file is cut
// back, extended message 19 logged and the disk-full question (message
// 329, Retry or Cancel) asked; Cancel fails.
bool AllocateListBlock(shell::AppState& app, OccurrenceFile& occ,
                       uint32_t capacity, uint32_t* offset,
                       uint32_t* block_capacity);

// Marks the block free on disk (extended message 20 when that fails), its
// open list written out first, and offers it to the free-block table.
bool FreeListBlock(shell::AppState& app, OccurrenceFile& occ, uint32_t offset,
                   uint32_t capacity);

// Writes `records` as the list of the block, in the file's form. A list
// that does not fit the capacity, or a failed write, logs extended message
// 114.
bool WriteListBlock(shell::AppState& app, OccurrenceFile& occ, uint32_t offset,
                    uint32_t capacity, std::span<const uint32_t> records);
// The same with the block already encoded (EncodeListBlock) from
// `records`.
bool WriteEncodedBlock(shell::AppState& app, OccurrenceFile& occ,
                       uint32_t offset, std::span<const uint8_t> block,
                       std::span<const uint32_t> records);

// Writes every open list into the file, in offset order; one that cannot
// be written logs extended message 114 and stays open.
bool WriteOpenLists(shell::AppState& app, OccurrenceFile& occ);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_OCCURRENCE_BLOCKS_H_
