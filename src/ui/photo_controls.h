#pragma once
// The buttons of the "写真" panel's photograph: "開く" (a picture file),
// "取り込み" (the scanner), "挿入" and "キャンセル" (on and off the sheet),
// the two turns and the four move buttons of the frame tab, which repeat
// while held (after 500 ms, then every 100 ms; Shift moves ten pixels at a
// time).

#include <QObject>
#include <QPoint>
#include <QString>

class QPushButton;
class QTimer;

namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class MainWindow;

class PhotoControls : public QObject {
    Q_OBJECT
public:
    PhotoControls(MainWindow &window, sheet::SheetDocument &document);

    // "開く" with the picture chosen already (the file dialog's part done).
    void openPhotoFile(const QString &path);

    static constexpr int kRepeatDelayMs = 500;
    static constexpr int kRepeatIntervalMs = 100;

private:
    void choosePhotoFile();
    void scanPhoto();
    void turn(int quarterTurns);
    void startMoving(QPoint step);
    void moveOnce();
    void stopMoving();
    QPushButton *button(const char *name) const;

    MainWindow &window_;
    sheet::SheetDocument &document_;
    QString lastFolder_;
    QTimer *repeat_;
    QPoint step_;
    bool moving_ = false;
};

} // namespace yk::ui
