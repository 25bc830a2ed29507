/*
 * Reads the [Desktop Entry] group of a desktop file, splits its Exec value into a program and its
 * arguments, and starts that program detached. readEntry undoes the format's escapes,
 * desktopEntryCommand then undoes the Exec quoting and drops field codes, and startDesktopEntry
 * joins the two and picks the working folder. findDesktopEntry only locates the file in the
 * standard applications folders, the user's before the system's.
 */
#include "platform/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace yk::platform {

namespace {

// The keys of the [Desktop Entry] group, values unescaped of "\s", "\n",
// "\t", "\r" and "\\" as the format says (the Exec quoting comes after).
QHash<QString, QString> readEntry(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    bool inEntry = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            // A group header switches the state, so keys count only until the next group; keys of
            // any other group, such as an action group, are skipped.
            inEntry = line == QStringLiteral("[Desktop Entry]");
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // eq <= 0 skips lines with no '=' and lines that begin with it, which have no key.
        if (!inEntry || eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        // The first occurrence of a key wins; later duplicates in the same group are ignored.
        if (keys.contains(key))
            continue;
        const QString raw = line.mid(eq + 1).trimmed();
        QString value;
        for (qsizetype i = 0; i < raw.size(); ++i) {
            // A backslash in the last place has nothing after it, so the else branch copies it as
            // it is.
            if (raw[i] == u'\\' && i + 1 < raw.size()) {
                const char16_t c = raw[++i].unicode();
                switch (c) {
                case u's':
                    value += u' ';
                    break;
                case u'n':
                    value += u'\n';
                    break;
                case u't':
                    value += u'\t';
                    break;
                case u'r':
                    value += u'\r';
                    break;
                case u'\\':
                    value += u'\\';
                    break;
                default: // not an escape of the format: kept as written
                    value += u'\\';
                    value += QChar(c);
                    break;
                }
            } else {
                value += raw[i];
            }
        }
        keys.insert(key, value);
    }
    return keys;
}

} // namespace

std::optional<QString> findDesktopEntry(const QString &fileName)
{
    const QString found = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, fileName);
    if (found.isEmpty())
        return std::nullopt;
    return found;
}

QStringList desktopEntryCommand(const QString &exec)
{
    QStringList args;
    QString current;
    bool inArg = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        // Inside double quotes spaces and tabs belong to the argument, and a backslash copies the
        // next character unchanged, so an escaped quote stays in the argument.
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < exec.size()) {
                current += exec[++i];
            } else {
                current += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            // Opening a quote marks an argument even if nothing follows, so a pair of empty quotes
            // gives one empty argument.
            inArg = true;
        } else if (c == u' ' || c == u'\t') {
            if (inArg)
                args << current;
            current.clear();
            inArg = false;
        } else if (c == u'%' && i + 1 < exec.size()) {
            // Field codes stand for files and the like, which nothing is
            // handed; "%%" is a percent sign.
            const QChar code = exec[++i];
            // Any other field code is dropped with its letter and does not start an argument; a
            // '%' in the last place has no code after it and is kept as an ordinary character.
            if (code == u'%') {
                current += u'%';
                inArg = true;
            }
        } else {
            current += c;
            inArg = true;
        }
    }
    // An unclosed quote makes the whole line unparsable, and the caller gets an empty list.
    if (quoted)
        return {};
    if (inArg)
        args << current;
    return args;
}

bool startDesktopEntry(const QString &path)
{
    const QHash<QString, QString> entry = readEntry(path);
    // A missing Exec key reads as an empty value, which gives an empty command and so false.
    QStringList command = desktopEntryCommand(entry.value(QStringLiteral("Exec")));
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    QString folder = entry.value(QStringLiteral("Path"));
    // A Path that is empty or does not name an existing folder falls back to the home folder.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QProcess::startDetached(program, command, folder);
}

} // namespace yk::platform
