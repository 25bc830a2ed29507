#pragma once
// "位置合わせ": where the paper's real centre lies on the printed calibration
// sheet, read by the operator on its two rulers (millimetres, + to the right
// and downwards).

#include <QDialog>

#include <optional>

class QDoubleSpinBox;

namespace yk::core {
class SettingsStore;
}

namespace yk::ui {

struct CentreReading {
    double acrossMm = 0; // on the horizontal ruler, + to the right
    double alongMm = 0; // on the vertical ruler, + downwards
};

// Asks modally over parent; nullopt when cancelled.
std::optional<CentreReading> askCentreReading(QWidget *parent, core::SettingsStore &store);

class CentreReadingDialog : public QDialog {
    Q_OBJECT
public:
    explicit CentreReadingDialog(QWidget *parent = nullptr);
    CentreReading reading() const;

private:
    QDoubleSpinBox *across_ = nullptr;
    QDoubleSpinBox *along_ = nullptr;
};

} // namespace yk::ui
