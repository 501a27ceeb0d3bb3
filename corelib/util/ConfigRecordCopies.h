#pragma once
// The records that configuration saves carry to the configuration model. A save export copies
// the caller's record here before it returns; the model takes the copy out when it handles the
// request and frees it once the record has gone to the device. So a caller may change or free
// its buffer as soon as the export has returned. A copy whose request never reaches the model
// stays here until the library's memory is released at exit.

#include <cstdint>
#include <memory>

class ConfigRecordCopies
{
public:
    // A copy of length bytes of record (null for a null record); the copy's address names it.
    static uintptr_t keep(const void *record, int32_t length);
    // Takes the copy at address out of the store; null when the address names none (a request
    // that carries a buffer of its own caller).
    static std::unique_ptr<uint8_t[]> take(uintptr_t address);
    // Copies held (tests).
    static int count();
};
