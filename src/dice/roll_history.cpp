/*
 * Sends each roll to the message box and, if it could be made, to the text that the history screen
 * shows.
 */
#include "dice/roll_history.h"

namespace gm {
namespace {

constexpr int historyText = 0;

} // namespace

RollHistory::RollHistory(const Scene &scene, ShowMessage showMessage)
    : m_showMessage(std::move(showMessage))
    , m_screen(scene.item("canvasDiceHistorial"))
{
}

void RollHistory::announce(const RollText &roll, Ending ending)
{
    m_showMessage(roll.value_or("Insert valid dice"));
    // append() adds a line feed of its own, so the extra one here makes the empty line.
    if (roll)
        append(ending == EmptyLine ? *roll + '\n' : *roll);
}

void RollHistory::append(const QString &text)
{
    m_rollHistory += text + '\n';
    // A hidden screen gets the text at the next show().
    if (m_screen.isShown())
        show();
}

void RollHistory::show()
{
    m_screen.setText(historyText, m_rollHistory);
    m_screen.show();
}

} // namespace gm
