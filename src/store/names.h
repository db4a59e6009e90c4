#pragma once

#include <QString>

namespace gm {

// The application's own two names in the data folder.
inline const QString campaignListName = QStringLiteral("Campanna.data");
inline const QString importTempFolderName = QStringLiteral("Temp");

/// Fits on one line of a list and, with ".data" behind it, names a file in the folder it is put in.
bool isCreatureName(const QString &name);

/// As `isCreatureName`, and can name a folder of its own too.
bool isEntryName(const QString &name);

/// As `isEntryName`, and is none of the application's own names.
bool isCampaignName(const QString &name);

} // namespace gm
