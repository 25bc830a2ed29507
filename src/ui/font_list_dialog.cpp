/*
 * Lets the operator choose which offered faces the font pickers list. prepareFonts must run after
 * construction to fill the checkable list, marking the faces already in the settings' font list.
 * confirm collects the names of the checked items and stores them in the settings only when at
 * least one and no more than the maximum are checked. A double click on the caption, caught by the
 * dialog's event filter, opens the external-character font dialog, and the register button
 * refreshes the interface font when registration succeeds.
 */
#include "ui/font_list_dialog.h"

#include "platform/face_catalogue.h"
#include "sheet/external_characters.h"
#include "ui/accessible_names.h"
#include "ui/external_character_input.h"
#include "ui/form_parts.h"
#include "ui/gaiji_fonts_dialog.h"
#include "ui/modal_run.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace yk::ui {

FontListDialog::FontListDialog(core::AppSettings &settings, const core::AppPaths &paths,
    core::Messages &messages, core::SettingsStore *store, QWidget *parent)
    : QDialog(parent)
    , settings_(settings)
    , paths_(paths)
    , messages_(messages)
    , store_(store)
{
    setObjectName(QStringLiteral("frmFontSet"));
    setWindowTitle(QStringLiteral("書体選択"));
    setModal(true);
    auto *caption = new QLabel(QStringLiteral("使用する書体"), this);
    caption->setObjectName(QStringLiteral("Label1"));
    // The dialog filters events for its own caption so that a double click on it can open the
    // external-character font dialog.
    caption->installEventFilter(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("listFont"));
    list_->setToolTip(QStringLiteral("チェックした書体が選択可能になります"));
    // Room for about 22 CJK ideographs across and 16 lines down.
    list_->setMinimumSize(fontMetrics().horizontalAdvance(QString(22, QChar(0x6F22))),
        fontMetrics().lineSpacing() * 16);
    caption->setBuddy(list_);
    QPushButton *eudc = makeButton(this, QStringLiteral("cmdEUDC"), QStringLiteral("外字登録"),
        QStringLiteral("店の外字ファイルを登録します"));
    QPushButton *ok = makeButton(this, QStringLiteral("cmdOk"), QStringLiteral("決定"));
    QPushButton *cancel = makeButton(this, QStringLiteral("CmdCancel"), QStringLiteral("取消"));
    ok->setDefault(true);
    connect(eudc, &QPushButton::clicked, this, [this] {
        // The interface font is registered again only when registration reports success.
        if (sheet::registerExternalCharacters(paths_, messages_))
            showExternalCharactersInInterface();
    });
    connect(ok, &QPushButton::clicked, this, &FontListDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(eudc);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list_, 1);
    layout->addLayout(buttons);
    nameControlsForAccessibility(this);
}

void FontListDialog::prepareFonts()
{
    list_->clear();
    for (const platform::OfferedFace &face : platform::offeredFaces()) {
        auto *item = new QListWidgetItem(face.shown, list_);
        // The shown text is for display only; the face name kept under UserRole is what goes into
        // the font list.
        item->setData(Qt::UserRole, face.name);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // contains() compares names exactly, so a listed face stored under another spelling starts
        // unchecked.
        item->setCheckState(settings_.fontList.contains(face.name) ? Qt::Checked : Qt::Unchecked);
    }
}

void FontListDialog::confirm()
{
    QStringList chosen;
    for (int i = 0; i < list_->count(); ++i)
        if (list_->item(i)->checkState() == Qt::Checked)
            chosen << list_->item(i)->data(Qt::UserRole).toString();
    // An empty choice is refused and the dialog stays open with the checks as they were.
    if (chosen.isEmpty()) {
        messages_.tell(QStringLiteral("最低でも１つ選択してください"),
            QStringLiteral("フォント選択"), core::MessageIcon::Error);
        return;
    }
    // The font list holds 50 faces; more are refused rather than cut.
    if (chosen.size() > core::AppSettings::kMaxFonts) {
        messages_.tell(QStringLiteral("選択できる書体は５０までです。"),
            QStringLiteral("フォント選択"), core::MessageIcon::Error);
        return;
    }
    // The settings change only here, on a valid choice; the caller saves them.
    settings_.fontList = chosen;
    accept();
}

bool FontListDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The filter matches by object name, so only the caption named Label1 reacts; returning true
    // consumes the double click.
    if (watched->objectName() == QLatin1String("Label1")
        && event->type() == QEvent::MouseButtonDblClick) {
        editGaijiFonts(this, settings_, messages_, store_);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool chooseFontList(QWidget *parent, core::AppSettings &settings, const core::AppPaths &paths,
    core::Messages &messages, core::SettingsStore *store)
{
    FontListDialog dialog(settings, paths, messages, store, parent);
    // The list is filled before exec so that it shows the current settings.
    dialog.prepareFonts();
    return execPlaced(dialog, store, QStringLiteral("SETFONT")) == QDialog::Accepted;
}

} // namespace yk::ui
