#pragma once
// The pages of the main window's picture panels: each panel (mizuhiki,
// background, logo, template, frame) shows six places of its kind's list
// from the picture map, page "1" to "4"; a click puts the picture on the
// sheet and "キャンセル" takes it off. A page is drawn afresh whenever its
// panel comes into view and when the lists change.

#include "pictures/picture_kind.h"

#include <QObject>

#include <array>

class QTimer;
class QWidget;

namespace yk::sheet {
class SheetDocument;
}

namespace yk::ui {

class PictureCells;

class PicturePanelPages : public QObject {
    Q_OBJECT
public:
    // Finds the panels' cells, page choices and cancel buttons in window.
    PicturePanelPages(QWidget *window, sheet::SheetDocument &document);

    // The first list index shown (0, 6, 12, 18) and the chosen cell (-1
    // for none) of the kind's panel.
    int firstShown(pictures::PictureKind kind) const;
    int selection(pictures::PictureKind kind) const;

    void showPage(pictures::PictureKind kind, int page);
    void choose(pictures::PictureKind kind, int cell);
    void remove(pictures::PictureKind kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Panel {
        PictureCells *cells = nullptr;
        int first = 0;
        int selection = -1;
        QTimer *resized = nullptr; // draws the page again once resizing pauses
    };
    Panel &panel(pictures::PictureKind kind) { return panels_[size_t(kind)]; }
    const Panel &panel(pictures::PictureKind kind) const { return panels_[size_t(kind)]; }
    void drawPage(pictures::PictureKind kind);
    void setSelection(pictures::PictureKind kind, int cell);

    sheet::SheetDocument &document_;
    std::array<Panel, pictures::kPictureKinds> panels_ {};
};

} // namespace yk::ui
