#pragma once

#include <QStringList>

namespace gm {

/// Dictionary order in the device's language: negative when `a` comes first, 0 when equal.
/// Case weighs less than letters, and digits compare as characters ("10" before "2").
int compareText(const QString &a, const QString &b);

/// Sorts by `compareText`, keeping the order of texts that compare equal.
void sortTexts(QStringList &texts);

} // namespace gm
