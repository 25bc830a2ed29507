#pragma once
// Text boxes that keep the shop's external characters: a character the
// external-character font stands for (𠮷 from the input method, 邉 with a
// variation selector) is replaced by its Private Use code as it is typed,
// so the box holds what the Shift-JIS files can keep and what prints with
// the font's glyph. The interface shows those codes with the same font.

#include <QString>

class QLineEdit;
class QPlainTextEdit;

namespace yk::ui {

void keepExternalCharacters(QLineEdit *box);
void keepExternalCharacters(QPlainTextEdit *box);

// Makes the font in use (platform::externalCharacterFont()) the interface's
// fallback for the Private Use characters, replacing the one before; the
// family it was registered as, "" when there is none.
QString showExternalCharactersInInterface();

} // namespace yk::ui
