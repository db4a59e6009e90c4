#pragma once

#include "converters/converter_row.h"

#include <variant>

namespace gm {

/// Why a database cannot be converted.
struct RecordFault
{
    /// Counted from 1, as an editor shows it.
    qsizetype line;
    QString problem;
};

/// The rows of the database's 262 records, in their order. Further lines are ignored.
std::variant<QList<ConverterRow>, RecordFault> parseMonsterRecords(const QStringList &lines);

} // namespace gm
