#pragma once
// Challenge and response of our device protocol: the password only keys an HMAC-SHA256.

#include <cstddef>
#include <cstdint>
#include <string>

#include "CarrowWire.h"

namespace carrow {

// Fills the buffer with random bytes from the system's generator; false if it fails.
bool randomBytes(uint8_t *out, size_t length);

// Proof of the client: HMAC(password, "carrow-login-v1" | device nonce | client nonce | user field).
void loginProof(const std::string &password, const uint8_t *deviceNonce, const uint8_t *clientNonce,
                const char (&userField)[64], uint8_t (&out)[kProofSize]);
// Proof of the device: HMAC(password, "carrow-device-v1" | client nonce | device nonce | user field).
void deviceProof(const std::string &password, const uint8_t *deviceNonce, const uint8_t *clientNonce,
                 const char (&userField)[64], uint8_t (&out)[kProofSize]);
// Proof of an address change: HMAC(password, "carrow-modify-v1" | nonce | record with cleared password).
void modifyProof(const std::string &password, const uint8_t *nonce, const CarrowModifyIpRecord &cleared,
                 uint8_t (&out)[kProofSize]);

// Constant-time comparison of two proofs.
bool proofsEqual(const uint8_t *a, const uint8_t *b);

} // namespace carrow
