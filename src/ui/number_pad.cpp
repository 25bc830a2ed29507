/*
 * askNumber() shows a NumberPad modally, restores its placement from the stored settings
 * beforehand and saves it afterwards, and returns the typed number only when the pad was accepted.
 * The pad holds its number in number_ and redraws its label after every change. Digit buttons, the
 * editing buttons and keystrokes all lead to typeDigit(), deleteLastDigit(), clearNumber(),
 * accept() or reject(). No button takes focus, so every key reaches keyPressEvent().
 */
#include "ui/number_pad.h"

#include "ui/window_placement.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <cstdlib>

namespace yk::ui {

namespace {

const QString kPlacementKey = QStringLiteral("CALC");

} // namespace

int askNumber(QWidget *parent, int value, core::SettingsStore &settings)
{
    NumberPad pad(value, parent);
    restoreWindowPlacement(settings, kPlacementKey, &pad);
    const bool confirmed = pad.exec() == QDialog::Accepted;
    // The placement is saved whether the pad was confirmed or cancelled.
    saveWindowPlacement(settings, kPlacementKey, &pad);
    return confirmed ? pad.number() : value;
}

NumberPad::NumberPad(int value, QWidget *parent)
    : QDialog(parent)
    , number_(value)
{
    setWindowTitle(QStringLiteral("数値入力"));
    setModal(true);

    display_ = new QLabel(this);
    display_->setObjectName(QStringLiteral("lblAns"));
    display_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    display_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    display_->setAutoFillBackground(true);
    display_->setBackgroundRole(QPalette::Base);
    display_->setForegroundRole(QPalette::Text);
    display_->setMargin(4);
    QFont big = display_->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    display_->setFont(big);
    // The display is wide enough for "-99999" in the big font, so it does not resize while digits
    // are typed.
    display_->setMinimumWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("-99999")));
    display_->setAccessibleName(QStringLiteral("入力中の数値"));

    auto *grid = new QGridLayout(this);
    // A fixed size constraint holds the dialog at the grid's size hint.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(display_, 0, 0, 1, 4);
    // A calculator's pad: 7 8 9 / 4 5 6 / 1 2 3, a wide 0 below.
    for (int d = 0; d <= 9; ++d) {
        QPushButton *b = addButton(QString::number(d), QStringLiteral("cmdNum_%1").arg(d));
        connect(b, &QPushButton::clicked, this, [this, d] { typeDigit(d); });
        if (d == 0) {
            // Zero spans the three digit columns of the bottom row.
            grid->addWidget(b, 4, 0, 1, 3);
        } else {
            // Digits 1 to 9 are held at their minimum width so their columns stay square, while 0
            // stretches across three.
            b->setFixedWidth(b->minimumWidth());
            // Rows count up from the bottom as on a calculator; e.g. 8 goes to row 3 - 7/3 = 1,
            // column 7 % 3 = 1, and 1 to row 3, column 0.
            grid->addWidget(b, 3 - (d - 1) / 3, (d - 1) % 3);
        }
    }
    QPushButton *back = addButton(QStringLiteral("←"), QStringLiteral("cmdBS"));
    back->setAccessibleName(QStringLiteral("1文字消す"));
    QPushButton *clear = addButton(QStringLiteral("ｸﾘｱ"), QStringLiteral("cmdClr"));
    QPushButton *cancel = addButton(QStringLiteral("取消"), QStringLiteral("cmdCancel"));
    QPushButton *enter = addButton(QStringLiteral("入力"), QStringLiteral("cmdEnter"));
    enter->setDefault(true);
    back->setToolTip(QStringLiteral("Backspace"));
    clear->setToolTip(QStringLiteral("C"));
    cancel->setToolTip(QStringLiteral("Esc"));
    enter->setToolTip(QStringLiteral("Enter"));
    grid->addWidget(back, 1, 3);
    grid->addWidget(clear, 2, 3);
    grid->addWidget(cancel, 3, 3);
    grid->addWidget(enter, 4, 3);
    connect(back, &QPushButton::clicked, this, &NumberPad::deleteLastDigit);
    connect(clear, &QPushButton::clicked, this, &NumberPad::clearNumber);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(enter, &QPushButton::clicked, this, &QDialog::accept);

    display();
}

QPushButton *NumberPad::addButton(const QString &text, const QString &name)
{
    auto *b = new QPushButton(text, this);
    b->setObjectName(name);
    // The keys always reach the pad: Enter confirms wherever the mouse
    // clicked last, and no button takes the digits for itself.
    b->setFocusPolicy(Qt::NoFocus);
    // With autoDefault off, Enter triggers only the default "入力" button.
    b->setAutoDefault(false);
    // Square keys, large enough for a finger on a touch screen.
    QFont f = b->font();
    f.setPointSizeF(f.pointSizeF() * 1.25);
    b->setFont(f);
    // Each side is twice the line height of the enlarged font.
    const int side = QFontMetrics(f).height() * 2;
    b->setMinimumSize(side, side);
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return b;
}

void NumberPad::typeDigit(int digit)
{
    // The starting value is replaced only by the first digit; e.g. opened on 42, typing 7 shows 7.
    // Past the limit, 999 × 10 = 9990 is under 9999, so the fourth digit is accepted.
    if (replaceNext_) {
        number_ = 0;
        replaceNext_ = false;
    }
    // At most four digits: from 1000 on a further digit is ignored. A
    // negative number (opened on one, then shortened) grows away from 0.
    if (std::abs(number_) * 10 < 9999)
        number_ = number_ < 0 ? number_ * 10 - digit : number_ * 10 + digit;
    display();
}

void NumberPad::deleteLastDigit()
{
    // After a backspace the next digit extends the shortened number instead of replacing it.
    replaceNext_ = false;
    // Integer division truncates toward zero, so -123 becomes -12 and any single digit becomes 0.
    number_ /= 10;
    display();
}

void NumberPad::clearNumber()
{
    number_ = 0;
    display();
}

void NumberPad::display()
{
    display_->setText(QString::number(number_));
}

void NumberPad::keyPressEvent(QKeyEvent *event)
{
    // The keypad modifier is dropped so keys on the numeric keypad count as plain keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const QString text = event->text();
    // Shortcuts with Ctrl, Alt or Meta are left unhandled.
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        event->ignore();
        return;
    }
    // The typed text is read first, so any character Qt counts as a decimal digit, full-width ones
    // included, types its value.
    if (text.size() == 1 && text[0].isDigit() && text[0].digitValue() >= 0) {
        typeDigit(text[0].digitValue());
    } else if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9) {
        typeDigit(event->key() - Qt::Key_0);
    } else {
        switch (event->key()) {
        case Qt::Key_Backspace:
            deleteLastDigit();
            break;
        // Shift is not filtered, so both c and C clear the number.
        case Qt::Key_C:
            clearNumber();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            accept();
            break;
        case Qt::Key_Escape:
            reject();
            break;
        default:
            event->ignore();
            return;
        }
    }
    // Handled keys are accepted and QDialog's own key handling is never reached for them.
    event->accept();
}

} // namespace yk::ui
