#pragma once

#include <QString>

namespace gm {

// The names behind a sent file's class, race and theme numbers; empty for an unknown number.
QString clasePersonaje(int index);
QString razaPersonaje(int index);
QString themePersonaje(int index);

} // namespace gm
