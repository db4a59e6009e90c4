#pragma once

#include <QString>

#include <functional>

namespace gm {

/// How a feature puts a text in the message box, which belongs to the application.
using ShowMessage = std::function<void(const QString &)>;

} // namespace gm
