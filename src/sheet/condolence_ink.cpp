/*
 * Keeps the shop's list of condolence inscriptions in a data-folder file, and the per-user switch
 * for asking about light ink. readCondolenceList first writes a missing file from the built-in
 * list. It then reads the file line by line and drops blank lines and ";" remarks; a file it
 * cannot open gives the built-in list instead. isCondolenceInscription strips blanks from both
 * sides before comparing, so spacing never decides a match. The switch is a number under the
 * "Print" section.
 */
#include "sheet/condolence_ink.h"

#include "core/blank_text.h"
#include "platform/text_file.h"

#include <QFileInfo>

namespace yk::sheet {

namespace {

const QString kSection = QStringLiteral("Print");
const QString kAskKey = QStringLiteral("AskLightInkForCondolences");

} // namespace

const QString &condolenceListFileName()
{
    // A function-local static built on the first call, so the returned reference stays valid for
    // the rest of the program.
    static const QString n = QStringLiteral("USUZUMI.LST");
    return n;
}

const QStringList &defaultCondolenceInscriptions()
{
    static const QStringList list = {
        QStringLiteral("御霊前"),
        QStringLiteral("御仏前"),
        QStringLiteral("御香典"),
        QStringLiteral("御香料"),
        QStringLiteral("御花料"),
        QStringLiteral("御供"),
        QStringLiteral("御供物"),
        QStringLiteral("志"),
        QStringLiteral("粗供養"),
        QStringLiteral("満中陰志"),
        QStringLiteral("偲草"),
        QStringLiteral("茶の子"),
    };
    return list;
}

QByteArray defaultCondolenceListContent()
{
    platform::TextFileWriter out;
    // The remark starts with ";" so that readCondolenceList skips it when the file is read back.
    out.rawLine(QStringLiteral("; 薄墨での印刷を勧める表書き（一行に一つ）"));
    for (const QString &inscription : defaultCondolenceInscriptions())
        out.rawLine(inscription);
    return out.bytes();
}

void restoreCondolenceList(const core::AppPaths &paths)
{
    const QString path = paths.file(condolenceListFileName());
    // Only a missing file is written. An existing file, even an empty one, is kept, and an empty
    // file means no inscription counts.
    if (!QFileInfo::exists(path))
        platform::writeFileAtomically(path, defaultCondolenceListContent());
}

QStringList readCondolenceList(const core::AppPaths &paths)
{
    restoreCondolenceList(paths);
    // A folder that cannot be written or a file that cannot be read still
    // gets the question.
    std::optional<platform::TextFileReader> in
        = platform::TextFileReader::open(paths.file(condolenceListFileName()));
    if (!in)
        return defaultCondolenceInscriptions();
    QStringList list;
    while (const std::optional<QString> line = in->readLine()) {
        // Blanks are removed before the ";" test, so an indented remark such as "  ; note" is
        // still skipped.
        const QString entry = core::withoutBlanks(*line);
        if (!entry.isEmpty() && !entry.startsWith(u';'))
            list << entry;
    }
    return list;
}

bool isCondolenceInscription(const QString &inscription, const QStringList &list)
{
    const QString text = core::withoutBlanks(inscription);
    // An inscription of nothing but blanks never matches, even against an empty entry in a list
    // passed by the caller.
    if (text.isEmpty())
        return false;
    for (const QString &entry : list)
        if (core::withoutBlanks(entry) == text)
            return true;
    return false;
}

bool asksLightInkForCondolences(const core::SettingsStore &store)
{
    // A missing key reads as 1, so asking is on until the operator turns it off. Any nonzero
    // stored number also counts as on.
    return store.number(kSection, kAskKey, 1) != 0;
}

void setAsksLightInkForCondolences(core::SettingsStore &store, bool ask)
{
    store.setValue(kSection, kAskKey, ask ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace yk::sheet
