#pragma once

#include <QtEndian>

#include <bit>
#include <cstdint>

// Numbers in the data files are little-endian IEEE 754, whatever the machine.
// They go through their bit patterns, so every pattern a file holds (NaNs
// included) comes back byte for byte.

inline float DecodeSingle(const char* at) {
    return std::bit_cast<float>(qFromLittleEndian<std::uint32_t>(at));
}

inline void EncodeSingle(float value, char* at) {
    qToLittleEndian(std::bit_cast<std::uint32_t>(value), at);
}

inline double DecodeDouble(const char* at) {
    return std::bit_cast<double>(qFromLittleEndian<std::uint64_t>(at));
}

inline void EncodeDouble(double value, char* at) {
    qToLittleEndian(std::bit_cast<std::uint64_t>(value), at);
}
