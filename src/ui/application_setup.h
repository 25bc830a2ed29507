#pragma once
// What the whole interface shares, set once when the program starts: Qt's
// own texts in Japanese (the buttons of message boxes and standard dialogs)
// and one Japanese face for the interface's text. The sheet's faces are the
// layout engine's own and are never touched here.

#include <QString>

class QApplication;
class QCoreApplication;

namespace yk::ui {

// Installs Qt's Japanese translations ("qtbase_ja" from Qt's translations
// folder), whatever the desktop's language: the program speaks only
// Japanese. Returns false when they are not installed; Qt's texts then stay
// English.
bool installQtTranslations(QCoreApplication &app);

// The face for the interface's text: Noto Sans CJK JP, else IPAexGothic,
// else "" (the desktop's face stays). One face for kana, kanji and Latin
// letters alike.
QString interfaceFamily();

// Sets interfaceFamily() as the application's font, at the desktop's size but
// not below 10 points: kanji at smaller sizes are hard to read at a counter.
// Returns the family set, "" when none was found.
QString setInterfaceFont();

// Everything above, plus the program's version; called once from main.
void setUpApplication(QApplication &app);

} // namespace yk::ui
