/*
 * Adds height differences to a running total instead of summing anew, so the extra of each past
 * change stays in the panel until restart().
 */
#include "layout/text_followers.h"

namespace gm {

void modificarContent::step()
{
    const QList<QQuickItem *> followed = texts();
    if (!m_rt || followed.contains(nullptr))
        return;

    // A panel of 100 with four texts of 20 becomes 180; one of them growing to 35 later makes it
    // 195.
    if (m_ta.isEmpty()) {
        m_tIni = float(m_rt->height());
        m_y = m_tIni;
        for (const QQuickItem *text : followed) {
            m_ta << float(text->height());
            m_y += m_ta.last();
        }
    }
    for (qsizetype i = 0; i < followed.size(); ++i) {
        const auto height = float(followed[i]->height());
        if (height != m_ta[i])
            m_y += height - std::exchange(m_ta[i], height) + extraPerChange();
    }
    m_rt->setHeight(m_y);
}

void modificarContent::restart()
{
    if (m_rt && !m_ta.isEmpty())
        m_rt->setHeight(m_tIni);
    m_ta.clear();
}

} // namespace gm
