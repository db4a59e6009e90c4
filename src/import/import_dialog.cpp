/*
 * Connects the code dialog to the conversation that receives a character. The dialog's field
 * supplies the channel, and a finished import goes to the sheet as its waiting character and hides
 * the dialog.
 */
#include "import/import_dialog.h"

#include "store/names.h"

#include <QDir>

namespace gm {

ImportDialog::ImportDialog(const EntryContext &context, CharacterSheet &sheet,
                           MessagingClient &messagingClient, const QString &dataRoot)
    : m_index(context.index)
    , m_importTempFolder(dataRoot + '/' + importTempFolderName)
    , m_dialog(context.scene.item("canvasImportPlayer"))
    , m_conversation(
          messagingClient, m_importTempFolder, [this] { return m_dialog.value(); },
          [this, &sheet](const QStringList &lines) {
              // Runs when an import succeeds, possibly long after the dialog was hidden. The sheet
              // is held by reference and has to outlive this object.
              sheet.setWaitingCharacter(lines);
              close();
          })
{
}

void ImportDialog::makeTempFolder() const
{
    QDir().mkpath(m_importTempFolder);
}

void ImportDialog::open()
{
    if (m_index.verSeccion() != PlayerKind)
        return;
    m_dialog.showWith({});
    m_conversation.forgetChunks();
}

} // namespace gm
