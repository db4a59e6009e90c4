#pragma once

#include "ui/scene.h"

namespace gm {

/// The one message on screen. A new one replaces it; nothing but its button hides it.
class MessageBox
{
public:
    explicit MessageBox(const Scene &scene)
        : m_box(scene.item("canvasMensaje"))
    {
    }

    void show(const QString &text)
    {
        m_box.setText(messageText, text);
        m_box.show();
    }

    void hide() { m_box.hide(); }

private:
    static constexpr int messageText = 0;

    Panel m_box;
};

} // namespace gm
