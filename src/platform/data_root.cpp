/*
 * Derives the data folder's path from the application's name, so nameApplication() must run before
 * dataRoot().
 */
#include "platform/data_root.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace gm {

void nameApplication()
{
    QCoreApplication::setApplicationName("gm-companion");
}

QString dataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

} // namespace gm
