#pragma once
// The per-user key/value store (crash flag, window placements, last exit
// time, last folders), addressed by section and key. Values are strings.

#include <QMap>
#include <QString>

#include <memory>

class QSettings;

namespace yk::core {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString &section, const QString &key,
        const QString &defaultValue = QString()) const = 0;
    virtual void setValue(const QString &section, const QString &key, const QString &value) = 0;
    // Makes what was written durable now (the crash flag must be on disk
    // before anything else happens). False when the store could not be
    // written.
    virtual bool sync() { return true; }
    // Where the store lives, for a message about it; empty when nowhere.
    virtual QString location() const { return QString(); }

    // A number stored as text; the default when missing or not a number.
    long long number(const QString &section, const QString &key, long long defaultValue) const;
};

// The store the program uses: an INI file in the user's configuration folder
// ($XDG_CONFIG_HOME/Yuzorine/Yuzorine.ini).
class IniSettingsStore : public SettingsStore {
public:
    IniSettingsStore();
    explicit IniSettingsStore(const QString &iniPath);
    ~IniSettingsStore() override;
    QString value(
        const QString &section, const QString &key, const QString &defaultValue) const override;
    void setValue(const QString &section, const QString &key, const QString &value) override;
    bool sync() override;
    QString location() const override { return fileName(); }
    QString fileName() const;

private:
    std::unique_ptr<QSettings> settings_;
};

// A store in memory, for tests and for tools that must not touch the user's.
class MemorySettingsStore : public SettingsStore {
public:
    QString value(
        const QString &section, const QString &key, const QString &defaultValue) const override;
    void setValue(const QString &section, const QString &key, const QString &value) override;

private:
    QMap<QString, QString> values_;
};

} // namespace yk::core
