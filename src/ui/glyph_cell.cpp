/*
 * Draws a single character from outlines supplied by platform::FontEngine, centred in a framed
 * cell whose colours follow the selection. Left-button presses and double-clicks become the
 * clicked and doubleClicked signals. setCharacter and setSelected only store state and schedule a
 * repaint; paintEvent does all the drawing.
 */
#include "ui/glyph_cell.h"

#include "platform/font_engine.h"

#include <QMouseEvent>
#include <QPainter>

namespace yk::ui {

GlyphCell::GlyphCell(QWidget *parent)
    : QWidget(parent)
{
    // Keeping the size while hidden keeps a hidden cell's space in its layout, so the cells around
    // it do not shift.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QSizePolicy keep = sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    setSizePolicy(keep);
}

void GlyphCell::setCharacter(const QString &text, const QString &face)
{
    text_ = text;
    face_ = face;
    // The character itself serves as the accessible name.
    setAccessibleName(text);
    update();
}

void GlyphCell::setSelected(bool on)
{
    selected_ = on;
    update();
}

QSize GlyphCell::sizeHint() const
{
    const int side = fontMetrics().height() * 2;
    return QSize(side, side);
}

void GlyphCell::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QColor back = selected_ ? QColor(0, 0, 128) : palette().color(QPalette::Base);
    const QColor ink = selected_ ? QColor(Qt::white) : palette().color(QPalette::Text);
    p.fillRect(rect(), back);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    if (text_.isEmpty())
        return;

    platform::FontEngine &engine = platform::FontEngine::forThisThread();
    const platform::FontEngine::Typeface typeface = engine.typeface(face_);
    const platform::TextRun &run = engine.run(typeface, text_, false);
    // When the engine gives no character, or no face for the first character, only the background
    // and frame are drawn.
    if (run.chars.isEmpty() || !run.chars[0].face)
        return;
    const platform::FontFace &face = *run.chars[0].face;
    // The character's em box fills four fifths of the cell's shorter side.
    const double em = 0.8 * std::min(width(), height());
    // Example: a 50×40 cell gives em 32, and 1000 units per em give k = 0.032. An ascent of 880
    // and a descent of 120 then span 32 pixels, the baseline sits at 4 + 28.16 = 32.16, and a
    // 1000-unit advance starts at x0 = 9.
    const double k = em / face.unitsPerEm();
    const double cellHeight = (face.ascent() + face.descent()) * k;
    const double x0 = (width() - run.chars[0].advance * k) / 2;
    const double baseline = (height() - cellHeight) / 2 + face.ascent() * k;
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // Each glyph is placed at its offset along the run plus its adjustment, in font units scaled
    // by k. It is drawn with the face of the character it came from.
    for (const platform::RunGlyph &g : run.glyphs) {
        platform::FontFace *gface = run.chars[g.charIndex].face;
        QTransform t;
        t.translate(x0 + (g.along + g.dx) * k, baseline + g.dy * k);
        t.scale(k, k);
        p.drawPath(t.map(gface->outline(g.glyph)));
    }
}

void GlyphCell::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

void GlyphCell::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}

} // namespace yk::ui
