/*
 * Presents the run display to assistive technology through two interfaces: the widget one for
 * name, value and actions, and a read-only text one. The time itself comes from shown(), which
 * reads the label afresh on each call, so nothing is cached here that could go stale. The caret
 * and selection methods are there because the text interface demands them, and they answer with
 * fixed empty results.
 */
#include "DisplayLabelAccessible.h"

#include "DisplayLabel.h"

#include <QContextMenuEvent>
#include <QCoreApplication>

DisplayLabelAccessible::DisplayLabelAccessible(DisplayLabel *display)
    : QAccessibleWidget(display, QAccessible::StaticText)
{
}

QString DisplayLabelAccessible::shown() const
{
    return static_cast<const DisplayLabel *>(widget())->text();
}

void *DisplayLabelAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // The cast must name the text base: with two base classes its address differs from that of the
    // object, and the void pointer loses the type.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString DisplayLabelAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return shown();
    const QString text = QAccessibleWidget::text(t);
    // A label without a name of its own is named by its time.
    if (t == QAccessible::Name && text.isEmpty())
        return shown();
    return text;
}

bool DisplayLabelAccessible::offersMenu() const
{
    const Qt::ContextMenuPolicy policy = widget()->contextMenuPolicy();
    return widget()->isEnabled() && policy != Qt::NoContextMenu && policy != Qt::PreventContextMenu;
}

QStringList DisplayLabelAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (offersMenu())
        names.prepend(showMenuAction());
    return names;
}

void DisplayLabelAccessible::doAction(const QString &actionName)
{
    // Checked again here, as the menu may have been switched off since the actions were listed.
    if (actionName != showMenuAction() || !offersMenu()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    // The event the Menu key would send, at the display's middle.
    const QPoint middle = widget()->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Keyboard, middle, widget()->mapToGlobal(middle));
    // Sent, not posted: the event lives on the stack and must be handled before this returns.
    QCoreApplication::sendEvent(widget(), &event);
}

QString DisplayLabelAccessible::text(int startOffset, int endOffset) const
{
    // endOffset is exclusive: of "00:18", 0 to 2 gives "00".
    return shown().mid(startOffset, endOffset - startOffset);
}

int DisplayLabelAccessible::characterCount() const
{
    return static_cast<int>(shown().size());
}

void DisplayLabelAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int DisplayLabelAccessible::selectionCount() const
{
    return 0;
}

void DisplayLabelAccessible::addSelection(int, int) {}

void DisplayLabelAccessible::removeSelection(int) {}

void DisplayLabelAccessible::setSelection(int, int, int) {}

int DisplayLabelAccessible::cursorPosition() const
{
    return 0;
}

void DisplayLabelAccessible::setCursorPosition(int) {}

QRect DisplayLabelAccessible::characterRect(int) const
{
    return QRect();
}

int DisplayLabelAccessible::offsetAtPoint(const QPoint &) const
{
    // -1 stands for no character at that point.
    return -1;
}

void DisplayLabelAccessible::scrollToSubstring(int, int) {}

QString DisplayLabelAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return QString();
}
