/*
 * Declares the fuzz entries for the settings file and the catalogue readers; each takes the raw
 * input bytes and their count and returns nothing.
 */
#pragma once
#include <cstddef>
#include <cstdint>

namespace yk::fuzz {

void readSettingsFile(const std::uint8_t *data, std::size_t size);
void readPaperCatalogue(const std::uint8_t *data, std::size_t size);
void readRecentPapers(const std::uint8_t *data, std::size_t size);
void readRecentInscriptions(const std::uint8_t *data, std::size_t size);
void readInscriptionLists(const std::uint8_t *data, std::size_t size);
void readPhraseList(const std::uint8_t *data, std::size_t size);
void readPictureMap(const std::uint8_t *data, std::size_t size);

} // namespace yk::fuzz
