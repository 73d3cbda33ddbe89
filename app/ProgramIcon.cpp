#include "ProgramIcon.h"

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/hourwick.png"));
}
