#pragma once

#include <QAccessibleWidget>

class DisplayLabel;

// The run display as a screen reader sees it: a label known by its accessible
// name, whose time is its value and its text, read when the reader asks. A
// new time raises no event, so a running count is not spoken every second.
// Its show-menu action opens the menu a right-click opens.
class DisplayLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit DisplayLabelAccessible(DisplayLabel *display);

    void *interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    // The time shown, read only: no caret, no selection.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QString shown() const;
    bool offersMenu() const;
};
