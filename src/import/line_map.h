#pragma once

#include "import/outcome.h"

#include <QStringList>

namespace gm {

/// All the lines of a character's file, from the lines that another device sent.
Outcome<QStringList> mapCharacter(const QStringList &sent);

} // namespace gm
