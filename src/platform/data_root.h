#pragma once

#include <QString>

namespace gm {

/// Gives the process the application's name, so that the application and its tools share one
/// `dataRoot`. Call it first thing in `main`.
void nameApplication();

/// The application's private data folder. It need not exist yet.
QString dataRoot();

} // namespace gm
