/*
 * Writes and reads unsigned numbers as little-endian bytes, least significant first, in as many
 * bytes as the caller picks. AppendLittleEndian grows a vector, and PutLittleEndian fills a span
 * of fixed size.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dz {

// Every number in a schedule file is little-endian.

inline void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint64_t number, std::size_t width)
{
    for (std::size_t i = 0; i < width; ++i) bytes.push_back(static_cast<std::uint8_t>(number >> (8 * i)));
}

inline void PutLittleEndian(std::span<std::uint8_t> bytes, std::uint64_t number)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(number >> (8 * i));
}

inline std::uint64_t GetLittleEndian(std::span<const std::uint8_t> bytes)
{
    std::uint64_t number = 0;
    // Each byte fills the eight bits its position selects, so the bytes {0x34, 0x12} give 0x1234.
    for (std::size_t i = 0; i < bytes.size(); ++i) number |= std::uint64_t{bytes[i]} << (8 * i);
    return number;
}

}  // namespace dz
