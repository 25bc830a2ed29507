/*
 * Manages the external-character font: it puts the factory copy into a data folder that lacks one,
 * takes the font in effect into use at start-up, and registers the data folder's font into the
 * registered folder. fontInEffect decides which file is read and prefers the registered folder's
 * copy. Every path that reads a font then hands it to platform::useExternalCharacterFont, which
 * holds the font for the whole program. Copies go through platform::writeFileAtomically, so a
 * target is replaced whole or left as it was. Registration lets go of the font in use before
 * copying, and on any later failure it takes up whatever fontInEffect then finds.
 */
#include "sheet/external_characters.h"

#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace yk::sheet {

namespace {

QString factoryFont()
{
    return core::resourceFolder() + QStringLiteral("/factory/") + kExternalFontFile;
}

// The font to use: the registered copy, else the data folder's.
QString fontInEffect(const core::AppPaths &paths, const QString &registeredFolder)
{
    const QString registered = QDir(registeredFolder).filePath(kExternalFontFile);
    // The choice rests only on the file existing, so a damaged registered copy still wins over the
    // data folder's file.
    return QFileInfo::exists(registered) ? registered : paths.file(kExternalFontFile);
}

bool copyAtomically(const QString &from, const QString &to, QString *error)
{
    QFile in(from);
    // `error` must point to a string. The source is read whole into memory before the atomic
    // write.
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    return platform::writeFileAtomically(to, in.readAll(), error);
}

// Without a message: what is registered (or the data folder's) comes back in
// use after a failed registration.
void useWhatIsThere(const core::AppPaths &paths, const QString &registeredFolder)
{
    platform::ExternalCharacterFont font;
    // The state of the read is ignored, so no message comes from here; each caller tells its own
    // failure.
    platform::readExternalCharacterFont(fontInEffect(paths, registeredFolder), font);
    platform::useExternalCharacterFont(font);
}

} // namespace

bool restoreFactoryExternalFont(const core::AppPaths &paths, QString *error)
{
    const QString target = paths.file(kExternalFontFile);
    // "Nothing to do" counts as success: the target already exists, or no factory font is shipped.
    if (QFileInfo::exists(target) || !QFileInfo::exists(factoryFont()))
        return true;
    QString reason;
    if (copyAtomically(factoryFont(), target, &reason))
        return true;
    if (error)
        *error = reason;
    return false;
}

platform::ExternalFontState startExternalCharacters(
    const core::AppPaths &paths, core::Messages &messages, const QString &registeredFolder)
{
    const QString file = fontInEffect(paths, registeredFolder);
    platform::ExternalCharacterFont font;
    const platform::ExternalFontState state = platform::readExternalCharacterFont(file, font);
    // The font is taken up whatever the state, before any message. A missing file is told under
    // the application's title, and a damaged one under "ファイル異常".
    platform::useExternalCharacterFont(font);
    const QString shown = QDir::toNativeSeparators(file);
    if (state == platform::ExternalFontState::Missing)
        messages.tell(
            QStringLiteral("外字ファイル [%1] がありません。外字を使わずに続けます。").arg(shown),
            core::applicationTitle(), core::MessageIcon::Warning);
    else if (state == platform::ExternalFontState::Damaged)
        messages.tell(
            QStringLiteral("外字ファイル [%1] が壊れています。外字を使わずに続けます。").arg(shown),
            QStringLiteral("ファイル異常"), core::MessageIcon::Warning);
    return state;
}

bool registerExternalCharacters(
    const core::AppPaths &paths, core::Messages &messages, const QString &registeredFolder)
{
    const QDir target(registeredFolder);
    auto tell = [&messages](const QString &text) {
        messages.tell(text, core::applicationTitle(), core::MessageIcon::None);
    };
    // Either an EUDC.TTF or an EUDC.TTE in the registered folder triggers the question. Any answer
    // but Yes returns false with nothing told.
    if (QFileInfo::exists(target.filePath(QStringLiteral("EUDC.TTF")))
        || QFileInfo::exists(target.filePath(kExternalFontFile))) {
        if (messages.show(QStringLiteral("外字ファイルがすでに存在します。上書きしますか？"),
                core::applicationTitle(), core::MessageIcon::Question, core::MessageButtons::YesNo)
            != core::MessageAnswer::Yes)
            return false;
    }
    // A font that would not work is not registered over one that does.
    platform::ExternalCharacterFont check;
    const platform::ExternalFontState state
        = platform::readExternalCharacterFont(paths.file(kExternalFontFile), check);
    // The source is checked before the font in use is let go, so a bad source leaves the current
    // font untouched.
    if (state != platform::ExternalFontState::Ready) {
        tell(QStringLiteral("外字の登録に失敗しました。\n外字ファイル [%1] %2")
                 .arg(kExternalFontFile,
                     state == platform::ExternalFontState::Missing
                         ? QStringLiteral("がありません。")
                         : QStringLiteral("が壊れています。")));
        return false;
    }

    // The font in use is let go while its file is replaced. Each file is
    // replaced whole, so a failed copy leaves the registered one as it was,
    // and that comes back in use.
    platform::useExternalCharacterFont({});
    QString error;
    // The companion file is copied only after the main font copied. A data folder without the
    // companion is not a failure.
    bool copied = QDir().mkpath(registeredFolder)
        && copyAtomically(
            paths.file(kExternalFontFile), target.filePath(kExternalFontFile), &error);
    if (copied && QFileInfo::exists(paths.file(kExternalFontCompanion)))
        copied = copyAtomically(
            paths.file(kExternalFontCompanion), target.filePath(kExternalFontCompanion), &error);
    if (!copied) {
        useWhatIsThere(paths, registeredFolder);
        tell(QStringLiteral("外字の登録に失敗しました。"));
        return false;
    }

    platform::ExternalCharacterFont font;
    // The registered copy just written is read, not the source, so the font taken up is the one
    // that is actually registered.
    if (platform::readExternalCharacterFont(target.filePath(kExternalFontFile), font)
        != platform::ExternalFontState::Ready) {
        useWhatIsThere(paths, registeredFolder);
        tell(QStringLiteral("外字使用の開始に失敗しました。"));
        return false;
    }
    platform::useExternalCharacterFont(font);
    tell(QStringLiteral("外字を登録しました。"));
    return true;
}

} // namespace yk::sheet
