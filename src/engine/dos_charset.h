#ifndef LEXORA_ENGINE_DOS_CHARSET_H_
#define LEXORA_ENGINE_DOS_CHARSET_H_

#include <array>
#include <cstdint>
#include <string>

namespace lexora::engine {

// Text files of DOS programs (code page 437) against the Windows character
// set (1252). Bytes below 0x80 are the same in both and never change. A
// character that has a place in both sets keeps it; one without a place in
// Windows (the box drawing, the Greek letters, most of the mathematics)
// becomes the bullet 0x95, and a Windows character without a place in DOS
// becomes "?".

// Entry i is the Windows byte for DOS byte 0x80 + i.
const std::array<uint8_t, 128>& DosToWindowsTable();
// Entry i is the DOS byte for Windows byte 0x80 + i.
const std::array<uint8_t, 128>& WindowsToDosTable();

// Both convert the whole text in place.
void DosToWindows(std::string* text);
void WindowsToDos(std::string* text);

}  // namespace lexora::engine

#endif  // LEXORA_ENGINE_DOS_CHARSET_H_
