#pragma once

#include "import/outcome.h"

#include <QStringList>

namespace gm {

// A chunk is four characters of prefix, then "file name|header|", then bytes as in "72#105#".

/// The file name that the first chunk carries, unless it could lead out of a folder.
Outcome<QString> chunkFileName(const QStringList &chunks);

/// The data of the chunks, joined in the order given.
Outcome<QByteArray> chunkBytes(const QStringList &chunks, const QString &fileName);

} // namespace gm
