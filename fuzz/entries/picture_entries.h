/*
 * Declares the fuzz entries for the picture readers: metafiles, thumbnail files, PCX pages, JPEG
 * structure and raster loading.
 */
#pragma once
#include <cstddef>
#include <cstdint>

namespace yk::fuzz {

void playMetafile(const std::uint8_t *data, std::size_t size);
void readThumbnailFile(const std::uint8_t *data, std::size_t size);
void decodePcxPage(const std::uint8_t *data, std::size_t size);
void checkJpegStructure(const std::uint8_t *data, std::size_t size);
void loadPicture(const std::uint8_t *data, std::size_t size);

} // namespace yk::fuzz
