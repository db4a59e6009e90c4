#pragma once

#include "import/import_conversation.h"
#include "sheets/character_sheet.h"
#include "ui/input_dialog.h"

namespace gm {

/// The dialog that takes the code. Its field is the `importChannel`, even while it is hidden.
class ImportDialog
{
public:
    ImportDialog(const EntryContext &context, CharacterSheet &sheet,
                 MessagingClient &messagingClient, const QString &dataRoot);

    /// Makes the `importTempFolder`. Without it only an import fails, and logs that.
    void makeTempFolder() const;

    void open();
    /// A transfer under way goes on.
    void close() { m_dialog.hide(); }
    void start() { m_conversation.start(); }

private:
    const SectionIndex &m_index;
    QString m_importTempFolder;
    InputDialog m_dialog;
    ImportConversation m_conversation;
};

} // namespace gm
