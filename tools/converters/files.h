#pragma once

namespace gm {

/// The converters' files, each directly in `dataRoot`, in the order the data passes through them.
inline constexpr char databaseFile[] = "/monster.txt";
inline constexpr char rowsFile[] = "/monster2.txt";
inline constexpr char arrayLiteralFile[] = "/monster3.txt";

} // namespace gm
