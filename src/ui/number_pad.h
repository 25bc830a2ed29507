#pragma once
// The numeric keypad (frmTenkey): the operator types a whole number with the
// mouse or the keys instead of stepping a spin button. Opened by a click on
// a number label.

#include "core/settings_store.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace yk::ui {

// Shows the keypad modally over parent, starting at value. Returns the
// number the operator confirmed ("入力" or Enter), or value unchanged when
// the keypad was cancelled ("取消", Esc, the window's close box). Typed
// numbers have at most four digits (0..9999); range checks are the
// caller's. The keypad's placement is kept under "CALC" in settings.
int askNumber(QWidget *parent, int value, core::SettingsStore &settings);

class NumberPad : public QDialog {
    Q_OBJECT
public:
    explicit NumberPad(int value, QWidget *parent = nullptr);

    // The number shown.
    int number() const { return number_; }

    // The keys' actions.
    void typeDigit(int digit);
    void deleteLastDigit();
    void clearNumber();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *addButton(const QString &text, const QString &name);
    void display();

    QLabel *display_;
    int number_ = 0;
    // Right after opening the first digit starts a new number.
    bool replaceNext_ = true;
};

} // namespace yk::ui
