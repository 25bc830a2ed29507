#pragma once
// A cell that shows one character as the sheet prints it: drawn by the
// program's font engine in a named face, so an external character appears
// with the shop's glyph and a face name the system lacks with the face that
// stands in for it. White on navy while selected.

#include <QWidget>

namespace yk::ui {

class GlyphCell : public QWidget {
    Q_OBJECT
public:
    explicit GlyphCell(QWidget *parent = nullptr);

    void setCharacter(const QString &text, const QString &face);
    const QString &character() const { return text_; }
    void setSelected(bool on);
    bool isSelected() const { return selected_; }

    QSize sizeHint() const override;

signals:
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString text_;
    QString face_;
    bool selected_ = false;
};

} // namespace yk::ui
