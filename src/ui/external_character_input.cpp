/*
 * Swaps characters for their external-character codes as they are typed into line and plain-text
 * boxes, and registers the external-character font as the interface's fallback family. Both kinds
 * of box run platform::withExternalCharacters over the text, then put the caret after the
 * converted form of the text that was before it. The font registration keeps its id and family in
 * file-level state so that the next call can remove them first.
 */
#include "ui/external_character_input.h"

#include "platform/external_characters.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace yk::ui {

namespace {

// Accepts everything; only swaps the characters for their codes, keeping
// the caret after what it was after.
class ExternalCharacterValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        const QString replaced = platform::withExternalCharacters(input);
        if (replaced != input) {
            // Converting only the text before the caret gives that text's new length, so the caret
            // stays after the same character even when a replacement changes the length.
            pos = int(platform::withExternalCharacters(input.left(pos)).size());
            input = replaced;
        }
        return Acceptable;
    }
};

// The registered font's id, -1 when none, and the family appended to the interface font's list;
// the next call uses both to take the old font back out.
int appFontId = -1;
QString appFontFamily;

} // namespace

void keepExternalCharacters(QLineEdit *box)
{
    box->setValidator(new ExternalCharacterValidator(box));
}

void keepExternalCharacters(QPlainTextEdit *box)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, box, [box] {
        const QString text = box->toPlainText();
        const QString replaced = platform::withExternalCharacters(text);
        if (replaced == text)
            return;
        QTextCursor cursor = box->textCursor();
        const int pos = int(platform::withExternalCharacters(text.left(cursor.position())).size());
        // Setting the text emits textChanged again, so this slot runs once more on the converted
        // text.
        box->setPlainText(replaced);
        cursor = box->textCursor();
        cursor.setPosition(pos);
        box->setTextCursor(cursor);
    });
}

QString showExternalCharactersInInterface()
{
    const QString file = platform::externalCharacterFont().file;
    if (appFontId >= 0)
        QFontDatabase::removeApplicationFont(appFontId);
    appFontId = file.isEmpty() ? -1 : QFontDatabase::addApplicationFont(file);
    const QStringList families
        = appFontId >= 0 ? QFontDatabase::applicationFontFamilies(appFontId) : QStringList();
    QFont font = QApplication::font();
    QStringList list = font.families();
    if (list.isEmpty())
        list << font.family();
    // The previous call's family is removed before the new one is appended, so repeated calls
    // don't pile up fallbacks.
    list.removeAll(appFontFamily);
    appFontFamily = families.value(0);
    if (!appFontFamily.isEmpty())
        list.append(appFontFamily);
    font.setFamilies(list);
    QApplication::setFont(font);
    return appFontFamily;
}

} // namespace yk::ui
