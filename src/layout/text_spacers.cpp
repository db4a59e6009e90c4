/*
 * Places the lower text by the subclass's distance(), subtracted because y grows upwards here.
 */
#include "layout/text_spacers.h"

#include "ui/rectangle.h"

namespace gm {

void TextSpacer::step()
{
    if (!m_textoArriva || !m_textoAbajo)
        return;
    const auto down = float(distance(m_textoArriva->height(), m_textoAbajo->height()));
    setLocalY(*m_textoAbajo, localY(*m_textoArriva) - down);
}

} // namespace gm
