#include "ProgramIcon.h"

#include <QImageReader>
#include <QPixmap>

QIcon programIcon()
{
    // Read as the PNG it is: a reader left to find the format itself loads
    // every image plugin first, which is a third of a millisecond each start.
    QImageReader reader(QStringLiteral(":/hourwick.png"), "png");
    reader.setAutoDetectImageFormat(false);
    return QIcon(QPixmap::fromImage(reader.read()));
}
