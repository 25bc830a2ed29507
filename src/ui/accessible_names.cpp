/*
 * Gives screen-reader names and descriptions to the controls of a widget tree. A control's name
 * comes from its own caption, then from a label whose buddy it is, then from its tooltip; its
 * description comes from the tooltip. Each value set here is also stored in a dynamic property on
 * the widget. A later run or renewGivenAccessibleName overwrites a name only while it still equals
 * that stored value, so names the window set itself are kept.
 */
#include "ui/accessible_names.h"

#include "ui/number_field.h"
#include "ui/option_control.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QWidget>

namespace yk::ui {

namespace {

// The name this helper gave, kept on the widget so that a later run (or a
// caption change) can tell it from a name the window chose.
const char *const kGivenName = "yk_givenAccessibleName";
const char *const kGivenDescription = "yk_givenAccessibleDescription";

QString plainText(const QString &text)
{
    // Rich-text captions and tooltips are turned into their plain text first.
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// "印刷(&P)" -> "印刷", "&Open" -> "Open", "A && B" -> "A & B".
QString withoutShortcut(const QString &text)
{
    // The pattern matches "(&", one character that is neither "&" nor white space, and ")". An "&"
    // followed by any character is dropped and that character kept, so "&&" becomes "&"; a lone
    // "&" at the very end stays.
    static const QRegularExpression suffix(QStringLiteral("\\(&[^&\\s]\\)"));
    QString s = text;
    s.remove(suffix);
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'&' && i + 1 < s.size())
            ++i;
        out += s[i];
    }
    return out.trimmed();
}

bool isControl(const QWidget *w)
{
    if (qobject_cast<const QAbstractButton *>(w))
        return true;
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return box->isCheckable();
    // Any other widget counts only if it takes the focus; a plain QLabel has no focus by default
    // and is skipped.
    return w->focusPolicy() != Qt::NoFocus;
}

QString ownCaption(const QWidget *w)
{
    if (auto *option = qobject_cast<const OptionControl *>(w))
        return option->caption();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return withoutShortcut(button->text());
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return withoutShortcut(box->title());
    // A number label shows a value, not what it is.
    if (qobject_cast<const NumberLabel *>(w))
        return QString();
    if (auto *label = qobject_cast<const QLabel *>(w))
        return withoutShortcut(plainText(label->text()));
    return QString();
}

QString buddyCaption(const QWidget *w)
{
    // The whole window is searched, and the first label whose buddy is this widget gives the
    // caption.
    for (const QLabel *label : w->window()->findChildren<QLabel *>())
        if (label->buddy() == w)
            return withoutShortcut(plainText(label->text()));
    return QString();
}

void name(QWidget *w)
{
    const QString tip = plainText(w->toolTip()).trimmed();
    const QVariant given = w->property(kGivenName);
    // Writes the name only when there is none, or when it is still the one given here earlier. If
    // neither caption nor tooltip exists, nothing is set or recorded.
    if (w->accessibleName().isEmpty() || (given.isValid() && w->accessibleName() == given)) {
        QString n = controlCaption(w);
        if (n.isEmpty())
            n = tip;
        if (!n.isEmpty()) {
            w->setAccessibleName(n);
            w->setProperty(kGivenName, n);
        }
    }
    const QVariant givenDescription = w->property(kGivenDescription);
    // The description follows the same rule, and an empty tooltip gives an empty description.
    if (w->accessibleDescription().isEmpty()
        || (givenDescription.isValid() && w->accessibleDescription() == givenDescription)) {
        w->setAccessibleDescription(tip);
        w->setProperty(kGivenDescription, tip);
    }
}

} // namespace

QString controlCaption(const QWidget *control)
{
    QString caption = ownCaption(control);
    return caption.isEmpty() ? buddyCaption(control) : caption;
}

void nameControlsForAccessibility(QWidget *root)
{
    if (!root)
        return;
    // findChildren returns only descendants, so root itself is checked separately.
    if (isControl(root))
        name(root);
    for (QWidget *w : root->findChildren<QWidget *>())
        if (isControl(w))
            name(w);
}

void renewGivenAccessibleName(QWidget *control, const QString &caption)
{
    const QVariant given = control->property(kGivenName);
    // Nothing changes unless the new caption is non-empty, this helper gave the name, and the name
    // is still unchanged since then.
    if (caption.isEmpty() || !given.isValid() || control->accessibleName() != given)
        return;
    control->setAccessibleName(caption);
    control->setProperty(kGivenName, caption);
}

} // namespace yk::ui
