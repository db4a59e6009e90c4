/*
 * Recomputes a panel's size from its texts' current heights on each step and keeps no state, so a
 * text that shrinks shrinks its panel too.
 */
#include "layout/direct_sizers.h"

#include "ui/panel.h"
#include "ui/rectangle.h"

namespace gm {

void modificarContent3::step()
{
    if (m_texto && m_rt)
        m_rt->setSize({m_texto->width(), m_texto->height() + 110});
}

void modificarContent4::step()
{
    if (m_t1 && m_t2 && m_rt)
        m_rt->setHeight(m_t1->height() + m_t2->height() + 3350);
}

void modificarContent5::step()
{
    if (!m_c || !m_rt)
        return;
    qreal sum = 0;
    // A shown text of height 40 adds 90, one of exactly 60 adds just 60.
    for (const QQuickItem *text : Panel(m_c).shownTextItems())
        sum += text->height() + (text->height() < 60 ? 50 : 0);
    m_rt->setHeight(sum);
}

void recolocarTextoHistorialDados::step()
{
    if (!m_texto || !m_rt)
        return;
    m_rt->setHeight(m_texto->height());
    setLocalY(*m_texto, float(-m_texto->height() / 2));
}

} // namespace gm
