#pragma once
// The photograph's commands of the "写真" panel: a picture taken from a
// file or the scanner is stored as a new JPEG file in NPICT and named by the
// design; it is placed on the sheet, taken off it, and turned.
//
// The stored file is the photograph the print history and the patterns
// refer to, so every change of the picture itself (a turn) is stored as a
// new file; the old one stays for the records that name it.

#include <QImage>
#include <QString>

namespace yk::sheet {

class SheetDocument;

// Reads the picture file at `path` and takes it as the photograph.
// Throws pictures::ImageError when it cannot be read or stored; the sheet
// is then as it was.
void takePhotoFromFile(SheetDocument &document, const QString &path);

// Takes a scanned picture as the photograph. Throws pictures::ImageError
// when it cannot be stored; the sheet is then as it was.
void takePhotoImage(SheetDocument &document, const QImage &image);

// "挿入": the photograph held goes to its start place on the sheet (the
// template to the photo's centre). Nothing without a photograph.
void placePhoto(SheetDocument &document);

// "キャンセル": the photograph, its template and its frame are off the
// sheet; the picture stays held and can be placed again.
void removePhoto(SheetDocument &document);

// Turns the photograph held a quarter turn, clockwise for a positive
// `quarterTurns`, and stores it anew. Throws pictures::ImageError when the
// turned picture cannot be stored; the photograph is then as it was.
void turnPhoto(SheetDocument &document, int quarterTurns);

} // namespace yk::sheet
