/*
 * Implements the settings store twice, as an INI file through QSettings and as an in-memory map;
 * both address a value as "section/key", and the shared number() parses either one's text.
 */
#include "core/settings_store.h"

#include <QSettings>
#include <QStandardPaths>

namespace yk::core {

long long SettingsStore::number(
    const QString &section, const QString &key, long long defaultValue) const
{
    bool ok = false;
    // Blanks around the digits are dropped; an empty value or text like "12x" fails to parse and
    // yields the default.
    long long v = value(section, key).trimmed().toLongLong(&ok);
    return ok ? v : defaultValue;
}

namespace {
QString settingsKey(const QString &section, const QString &key)
{
    return section + u'/' + key;
}
} // namespace

// Delegates to the path constructor, so both build their QSettings in INI format the same way.
IniSettingsStore::IniSettingsStore()
    : IniSettingsStore(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Yuzorine/Yuzorine.ini"))
{
}

IniSettingsStore::IniSettingsStore(const QString &iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat))
{
}

IniSettingsStore::~IniSettingsStore() = default;

QString IniSettingsStore::value(
    const QString &section, const QString &key, const QString &defaultValue) const
{
    return settings_->value(settingsKey(section, key), defaultValue).toString();
}

void IniSettingsStore::setValue(const QString &section, const QString &key, const QString &value)
{
    settings_->setValue(settingsKey(section, key), value);
}

bool IniSettingsStore::sync()
{
    // The write happens here; status() then reports an access or format error, which becomes
    // false.
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}

QString IniSettingsStore::fileName() const
{
    return settings_->fileName();
}

QString MemorySettingsStore::value(
    const QString &section, const QString &key, const QString &defaultValue) const
{
    return values_.value(settingsKey(section, key), defaultValue);
}

void MemorySettingsStore::setValue(const QString &section, const QString &key, const QString &value)
{
    // A later write to the same section and key replaces the earlier value.
    values_[settingsKey(section, key)] = value;
}

} // namespace yk::core
