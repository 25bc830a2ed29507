#pragma once
// The About box (frmAbout): the product title, the program's version, a
// notice, and a button that opens the maker's information page in the
// desktop's browser.

#include "core/messages.h"
#include "core/settings_store.h"

#include <QDialog>
#include <QUrl>

namespace yk::ui {

// The maker's information page.
QUrl makerInfoUrl();

// "Version 1.0 Revision 22" for the version text "1.0.22"; missing or
// unreadable parts count as 0.
QString versionLine(const QString &version);

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    // A failure to hand the page to the browser is told through messages.
    explicit AboutDialog(core::Messages &messages, QWidget *parent = nullptr);

private:
    void openMakerInfo();

    core::Messages &messages_;
};

// Shows the About box modally over parent, its placement kept under "ABOUT".
void showAbout(QWidget *parent, core::SettingsStore &settings, core::Messages &messages);

} // namespace yk::ui
