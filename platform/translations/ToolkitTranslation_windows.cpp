#include "ToolkitTranslation.h"

#include <QCoreApplication>

QString ToolkitTranslation::folder()
{
    // Shipped beside the program with the toolkit's DLLs and plugins.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
}
