#pragma once
// The typefaces the font-list dialog offers: the face names the shop's
// designs use (the program's aliases, shown with the installed face that
// stands for each) and the Japanese faces installed on the system, as far
// as they can be set vertically.

#include <QList>
#include <QString>

namespace yk::platform {

struct OfferedFace {
    QString name; // the name the settings and designs keep
    QString shown; // how the list shows it ("ＭＳ Ｐ明朝 (IPA P明朝)")
};

// The aliases of the program's font configuration whose face is installed,
// in the file's order, then the installed faces that carry Japanese and a
// vertical form (GSUB "vert" or "vrt2"), in fontconfig's order, each name
// once. Names that begin with "@" and "FixedSys", "System", "Terminal" are
// never offered.
QList<OfferedFace> offeredFaces();

// Whether the face of that file can be set vertically.
bool hasVerticalForms(const QString &file, int index = 0);

} // namespace yk::platform
