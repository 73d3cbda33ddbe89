#include "ControlAccessibility.h"

#include "DisplayLabel.h"
#include "DisplayLabelAccessible.h"
#include "LinkLabel.h"
#include "LinkLabelAccessible.h"

#include <QAccessible>

namespace {

// Asked for each class of an object from its own up to QObject: these
// classes come before QLabel, which the toolkit would answer as plain text.
QAccessibleInterface *controlAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(DisplayLabel::staticMetaObject.className()))
        return new DisplayLabelAccessible(static_cast<DisplayLabel *>(object));
    if (className == QLatin1String(LinkLabel::staticMetaObject.className()))
        return new LinkLabelAccessible(static_cast<LinkLabel *>(object));
    return nullptr;
}

} // namespace

void installControlAccessibility()
{
    // The toolkit keeps a factory once, however often it is installed.
    QAccessible::installFactory(controlAccessible);
}
