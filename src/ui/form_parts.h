#pragma once
// Small makers for the parts every form of the program is built from, so
// that each part gets its object name, caption, tooltip and accessible name
// in one place.

#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace yk::ui {

class NumberField;
class OptionControl;

// A button with its caption and tooltip; the tooltip doubles as the
// accessible description.
QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption,
    const QString &tooltip = QString());

// An option control (ctlDopt) with an on/off mark.
OptionControl *makeOption(QWidget *parent, const QString &name, const QString &caption,
    const QString &tooltip = QString());
// An option control shown as a toggle button, for a row of long captions.
OptionControl *makeToggle(QWidget *parent, const QString &name, const QString &tooltip);

QCheckBox *makeCheck(QWidget *parent, const QString &name, const QString &caption,
    const QString &tooltip = QString());
QRadioButton *makeRadio(QWidget *parent, const QString &name, const QString &caption,
    const QString &tooltip = QString());

// A one-line text box; its tooltip is also its accessible name.
QLineEdit *makeTextBox(QWidget *parent, const QString &name, const QString &tooltip);

// A size label with its arrows: labelName for the number ("lblOms"),
// arrowsName for the arrows ("UpDownOms").
NumberField *makeNumber(QWidget *parent, const QString &labelName, const QString &arrowsName,
    int minimum, int maximum, const QString &tooltip = QString());

// A caption label for a field; `buddy` gets the focus with its mnemonic.
QLabel *makeCaption(QWidget *parent, const QString &text, QWidget *buddy = nullptr);

} // namespace yk::ui
