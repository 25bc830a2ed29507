#include "ui/sheet_commands.h"

#include "core/settings_keys.h"
#include "core/settings_store.h"
#include "platform/desktop_entry.h"
#include "sheet/sheet_clearing.h"
#include "sheet/sheet_document.h"
#include "ui/main_window.h"
#include "ui/photo_controls.h"
#include "ui/preview_drag.h"
#include "ui/preview_widget.h"
#include "ui/zoom_window.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>

namespace yk::ui {

namespace {

const QString kCardEntry = QStringLiteral("price.desktop");

// The preview as a view to drag on; a double-click opens the zoom window.
class PreviewDragView : public DragView {
public:
    PreviewDragView(MainWindow &window, sheet::SheetDocument &document)
        : window_(window)
        , document_(document)
    {
    }

    QWidget *viewWidget() const override { return window_.preview(); }
    QRect sheetArea() const override { return window_.preview()->sheetRect(); }
    const render::ElementRects &elementRects() const override { return document_.elementRects(); }
    QImage sheetPicture() const override { return window_.preview()->grabSheet(); }
    const render::BackgroundBuffer &backgroundLayer() const override
    {
        return window_.preview()->background();
    }
    // The photo panel showing the template (or the frame) tab of a photo cut
    // by a template: a drag on the photo moves the template.
    bool editingTemplate() const override
    {
        const auto *tabs = window_.findChild<QTabWidget *>(QStringLiteral("SSTabPhoto"));
        return window_.activePanel() == 3 && tabs && tabs->currentIndex() != 0
            && document_.design().templateOn();
    }
    sheet::DropView dropView() const override { return sheet::DropView::Preview; }
    void doubleClicked() override { showZoomWindow(&window_, document_, editingTemplate()); }

private:
    MainWindow &window_;
    sheet::SheetDocument &document_;
};

class SheetCommands : public QObject {
public:
    SheetCommands(MainWindow &window, sheet::SheetDocument &document, core::SettingsStore *settings)
        : QObject(&window)
        , window_(window)
        , document_(document)
        , settings_(settings)
        , dragView_(window, document)
    {
        new PhotoControls(window, document);
        new SheetDrag(dragView_, document, this);

        if (auto *b = button("cmdDel")) {
            b->setToolTip(QStringLiteral("%1 (%2)").arg(
                b->toolTip(), QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
            connect(b, &QPushButton::clicked, this, &SheetCommands::clearTexts);
        }
        if (auto *b = button("cmdPosInit"))
            connect(b, &QPushButton::clicked, this, &SheetCommands::clearEverything);
        if (auto *b = button("cmdCardPrint")) {
            b->setVisible(platform::findDesktopEntry(kCardEntry).has_value());
            connect(b, &QPushButton::clicked, this, &SheetCommands::startCardProgram);
        }
        // The undo of "文字消去": a text box with its own edits to undo
        // keeps Ctrl+Z for them.
        auto *undo = new QShortcut(QKeySequence::Undo, &window);
        connect(undo, &QShortcut::activated, this, &SheetCommands::undoClear);
        for (QLineEdit *box : window.textBoxes())
            box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (!box)
            return false;
        // A text box loses its selection with the focus, to the button that
        // deletes it among others: it is kept here for "文字消去".
        if (event->type() == QEvent::FocusOut) {
            selection_ = {box, box->selectionStart(), int(box->selectedText().size())};
            return false;
        }
        if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (!key->matches(QKeySequence::Undo) || box->isUndoAvailable()
            || !clearing_.undoAvailable())
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the key comes to the box, and here
            return true;
        }
        undoClear();
        return true;
    }

private:
    QPushButton *button(const char *name) const
    {
        return window_.findChild<QPushButton *>(QString::fromLatin1(name));
    }

    // Panel 0 with its names tab, the first name box ready for typing.
    void backToNames()
    {
        window_.setActivePanel(0);
        if (auto *tabs = window_.findChild<QTabWidget *>(QStringLiteral("SSTabName")))
            tabs->setCurrentIndex(0);
        if (auto *first = window_.findChild<QLineEdit *>(QStringLiteral("txtName_0")))
            first->setFocus();
    }

    void clearTexts()
    {
        QLineEdit *box = window_.focusedTextBox();
        if (box && !box->hasSelectedText() && !box->hasFocus() && selection_.box == box
            && selection_.length > 0 && selection_.start + selection_.length <= box->text().size())
            box->setSelection(selection_.start, selection_.length);
        selection_ = {};
        if (box && box->hasSelectedText()) {
            // Only the selection goes; the caret stays where it began.
            box->del();
            box->setFocus();
            return;
        }
        clearing_.clearOrRestore(document_);
        backToNames();
    }

    void undoClear()
    {
        if (clearing_.restore(document_) == sheet::TextClearing::Result::Restored)
            backToNames();
    }

    void clearEverything()
    {
        window_.setActivePanel(0);
        const bool resetPrinter = !settings_
            || settings_->number(core::keys::kCustom, core::keys::kPrinterResetOnClear, 1) != 0;
        sheet::clearAll(document_, resetPrinter);
        if (auto *noBackground = window_.findChild<QCheckBox *>(QStringLiteral("chkNoBkg")))
            noBackground->setChecked(false);
        backToNames();
    }

    void startCardProgram()
    {
        const std::optional<QString> entry = platform::findDesktopEntry(kCardEntry);
        if (!entry || !platform::startDesktopEntry(*entry))
            window_.showWarning(QStringLiteral("カードのプログラムを起動できませんでした。"));
    }

    MainWindow &window_;
    sheet::SheetDocument &document_;
    core::SettingsStore *settings_;
    PreviewDragView dragView_;
    sheet::TextClearing clearing_;
    // The selection a text box had when it last lost the focus.
    struct Selection {
        QPointer<QLineEdit> box;
        int start = -1;
        int length = 0;
    } selection_;
};

} // namespace

void wireSheetCommands(
    MainWindow &window, sheet::SheetDocument &document, core::SettingsStore *settings)
{
    new SheetCommands(window, document, settings);
}

} // namespace yk::ui
