/*
 * Flips the padlock's flag, then sets the matching picture on the parent item's button and signals
 * the change.
 */
#include "encounters/encounter_code.h"

#include "ui/panel.h"

#include <QQuickItem>

namespace gm {
namespace {

constexpr int padlockButton = 0;

} // namespace

void EncounterCode::bloquearDesbloquear()
{
    m_candado = !m_candado;
    Panel(qobject_cast<QQuickItem *>(parent()))
        .setPicture(padlockButton, m_candado ? m_close : m_open);
    emit candadoChanged();
}

} // namespace gm
