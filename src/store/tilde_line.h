#pragma once

#include <QString>

namespace gm {

/// The `tildeLineEncoding`: a text of several lines as one line of a file. There is no escape, so a
/// "~" that the text holds comes back as a line feed.
inline QString encodeTildeLine(QString text)
{
    return text.replace('\n', '~').replace('\r', '~');
}

inline QString decodeTildeLine(QString line)
{
    return line.replace('~', '\n');
}

} // namespace gm
