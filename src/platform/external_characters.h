#pragma once
// The shop's external characters (外字): a TrueType font (EUDC.TTE) with
// glyphs at Private Use code points, which is what the user-defined area of
// Shift-JIS decodes to (code_page.h). One such font is in use for the whole
// program at a time; the font engine draws every Private Use character of
// any face with it, as Windows does with its end-user-defined characters.
//
// A font may also say which character each glyph stands for through its
// glyph names ("u20BB7" for 𠮷, "u9089_uE0103" for 邉 with a variation
// selector), as the program's factory font does; text typed with such a
// character is then stored as its user-defined code.

#include <QHash>
#include <QString>

#include <cstdint>

namespace yk::platform {

struct ExternalCharacterFont {
    QString file; // empty: no external characters
    QString family; // the face's family name
    // Private Use code -> the text the glyph stands for, and back; only for
    // glyphs whose name tells it.
    QHash<char32_t, QString> standsFor;
    QHash<QString, char32_t> codeFor;
    int characters = 0; // Private Use code points the font carries
};

enum class ExternalFontState { Ready, Missing, Damaged };

// Reads the font file: Missing when there is no file, Damaged when it is no
// font FreeType can open or carries no Private Use character.
ExternalFontState readExternalCharacterFont(const QString &file, ExternalCharacterFont &font);

// Makes the font the program's external characters (an empty one: none).
// The font engines of every thread take it up at their next run.
void useExternalCharacterFont(const ExternalCharacterFont &font);
// A copy of the font in use.
ExternalCharacterFont externalCharacterFont();
// Changes each time useExternalCharacterFont() runs.
uint64_t externalCharacterGeneration();

// The program's own font folder in the user's fonts
// ($XDG_DATA_HOME/fonts/yuikaza): "外字登録" copies the shop's EUDC.TTE
// there, where the desktop's other programs find it too.
QString registeredExternalFontFolder();

// True for the Private Use Area of the Basic Multilingual Plane.
inline bool isPrivateUse(char32_t ch)
{
    return ch >= 0xE000 && ch <= 0xF8FF;
}

// The text with every character (or character with variation selector) that
// the font in use has a glyph for replaced by its Private Use code.
QString withExternalCharacters(const QString &text);

} // namespace yk::platform
