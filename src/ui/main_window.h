#pragma once
// The composing window (frmMain): the preview of the sheet beside one column
// of controls in the order of the work (paper, front inscription, the four
// panels, copies, commands). Its widgets bind to the one document: each
// edit runs the document's chain, and the document's changes come back to
// repaint the preview and show the fields.
//
// Closing it from outside the program (title bar, window manager, logout)
// only hides it; hiding it ends the main loop, and the exit path then writes
// everything back before the window is destroyed.

#include <QMainWindow>
#include <QPointer>

#include <QLineEdit>
class QComboBox;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace yk::core {
class SettingsStore;
}
namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class NamesPanel;
class NumberField;
class PicturePanels;
class PreviewWidget;
class SheetChoicePanel;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Without a document the window stays empty (tests of the start and the
    // exit alone). The settings store keeps the keypad's placement.
    explicit MainWindow(sheet::SheetDocument *document = nullptr,
        core::SettingsStore *settings = nullptr, QWidget *parent = nullptr);
    ~MainWindow() override;

    // 0 "文字の入力", 1 "画像", 2 "水引", 3 "写真".
    int activePanel() const { return activePanel_; }
    void setActivePanel(int panel);
    // The text box that last had the focus; the dictionary inserts there.
    QLineEdit *focusedTextBox() const { return focusedTextBox_; }
    // Every text box of the design in the clearing commands' order.
    QList<QLineEdit *> textBoxes() const;
    PreviewWidget *preview() const { return preview_; }
    // Shows every field of the design in its widget, running no chain.
    void showDesign();
    // A warning that is no question, under the preview.
    void showWarning(const QString &text);

signals:
    // The window is no longer shown (not merely minimised).
    void hidden();

protected:
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildColumn(QWidget *parent);
    QWidget *buildPanelTabs(QWidget *parent);
    QWidget *buildCommands(QWidget *parent);
    QWidget *buildHiddenParts(QWidget *parent);
    void documentChanged(int what);
    void refreshWarnings();

    sheet::SheetDocument *document_ = nullptr;
    core::SettingsStore *settings_ = nullptr;
    PreviewWidget *preview_ = nullptr;
    SheetChoicePanel *choice_ = nullptr;
    NamesPanel *names_ = nullptr;
    PicturePanels *pictures_ = nullptr;
    QStackedWidget *panels_ = nullptr;
    QList<QToolButton *> panelTabs_;
    NumberField *copies_ = nullptr;
    QPushButton *cardPrint_ = nullptr;
    NumberField *soeSize_ = nullptr;
    QComboBox *printerList_ = nullptr;
    int activePanel_ = 0;
    QPointer<QLineEdit> focusedTextBox_;
    bool showing_ = false;
};

} // namespace yk::ui
