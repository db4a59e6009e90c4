#pragma once

#include "converters/converter_row.h"

namespace gm {

/// The rows as one array of arrays of quoted texts, a row a line. Nothing in a text is escaped.
QString arrayLiteral(const QList<ConverterRow> &rows);

} // namespace gm
