#pragma once
// The option control of the main window and the font dialog: one choice
// among alternatives (a recent paper, 自動/手動, 上/右 ...). It only knows
// whether it is on; what the choice means, and which controls are
// alternatives, is the holding window's business (see OptionGroup).
//
// Two signals tell apart who changed it:
//   chosen()  - the operator chose it (mouse, Space, a screen reader's
//               press, or click() from code that acts for the operator);
//               sent every time, also when it was already on, so the
//               window's chain for that choice runs again;
//   toggled() - (inherited) the state changed, by anyone.
// setValue() is the program's own setting: it never sends chosen(), so a
// window can show a loaded design without running its chains.

#include <QAbstractButton>
#include <QColor>
#include <QStyleOptionButton>

namespace yk::ui {

class OptionControl : public QAbstractButton {
    Q_OBJECT
public:
    // Indicator: a round on/off mark beside the caption (自動/手動 ...).
    // Toggle: a button that stays pressed while on, for a row of choices
    // whose captions are long (recent papers and inscriptions).
    enum class Look { Indicator, Toggle };
    // Hidden: the line under the caption takes the background colour and
    // does not show. Coloured: it is drawn in highlightColor().
    enum class Highlight { Hidden, Coloured };
    // Relative to the interface font: 10, 12 and 14 parts of 12.
    enum class CaptionSize { Small, Normal, Large };

    explicit OptionControl(const QString &caption = QString(), QWidget *parent = nullptr);
    explicit OptionControl(QWidget *parent)
        : OptionControl(QString(), parent)
    {
    }

    bool value() const { return isChecked(); }
    // The program's setting; sends toggled() when the state changes, never
    // chosen().
    void setValue(bool on);

    // The full caption; the control shows it on one line, cut short with
    // "…" when it is too narrow, and then as its tooltip unless the window
    // gave the control a tooltip of its own.
    QString caption() const { return caption_; }
    void setCaption(const QString &caption);
    // The caption as it is painted at the current width.
    QString shownCaption() const;

    Look look() const { return look_; }
    void setLook(Look look);

    // The background; the desktop's button colour unless set. An invalid
    // colour returns to the desktop's.
    QColor backColor() const;
    void setBackColor(const QColor &color);

    Highlight highlight() const { return highlight_; }
    void setHighlight(Highlight highlight);
    QColor highlightColor() const { return highlightColor_; }
    void setHighlightColor(const QColor &color);
    // The colour the line under the caption is painted in now.
    QColor lineColor() const;

    CaptionSize captionSize() const { return captionSize_; }
    void setCaptionSize(CaptionSize size);
    QFont captionFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void chosen();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;
    void nextCheckState() override;

private:
    QStyleOptionButton styleOption() const;
    QRect captionRect(const QStyleOptionButton &option) const;
    QString flatCaption() const;

    QString caption_;

    Look look_ = Look::Indicator;
    QColor backColor_;
    Highlight highlight_ = Highlight::Coloured;
    QColor highlightColor_ {128, 255, 128};
    CaptionSize captionSize_ = CaptionSize::Normal;
};

} // namespace yk::ui
