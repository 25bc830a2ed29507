/*
 * Declares the fuzz entries for the design record readers and their stores; each takes raw input
 * bytes and their count.
 */
#pragma once
#include <cstddef>
#include <cstdint>

namespace yk::fuzz {

void readDesignRecord(const std::uint8_t *data, std::size_t size);
void readPatternFile(const std::uint8_t *data, std::size_t size);
void readPatternStore(const std::uint8_t *data, std::size_t size);
void readLegacyPatterns(const std::uint8_t *data, std::size_t size);
void readPrintHistory(const std::uint8_t *data, std::size_t size);

} // namespace yk::fuzz
