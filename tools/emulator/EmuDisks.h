#pragma once
// The disks of an emulated recorder (settings record 1004): the record a fresh device reports,
// and the disk operations that a client's save of the record asks for.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zvemu {

// Two disks: disk 0 with a read/write and a snapshot partition, disk 1 with one read/write
// partition, with recordings from a fixed day.
std::vector<uint8_t> defaultDiskRecord();

// Carries out the operation block of written on stored (the device's record) and answers with
// a device result: CARROW_OK, CARROW_ERR_SAVED_NEEDS_REBOOT after a partition, or
// CARROW_ERR_INVALID_PARAM for an operation that names no disk or partition or splits badly.
int32_t applyDiskOperation(std::vector<uint8_t> &stored, const uint8_t *written, size_t length);

} // namespace zvemu
