#pragma once

#include "layout/frame_behaviour.h"

namespace gm {

/// Makes the panel `rt` as wide as a text and 110 taller.
class modificarContent3 : public gm::FrameBehaviour
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *texto MEMBER m_texto)
    Q_PROPERTY(QQuickItem *rt MEMBER m_rt)

public:
    using FrameBehaviour::FrameBehaviour;
    void step() override;

private:
    QQuickItem *m_texto = nullptr, *m_rt = nullptr;
};

/// Makes the panel `rt`, a sheet's first page, as tall as its fixed part and its two long texts.
class modificarContent4 : public gm::FrameBehaviour
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *t1 MEMBER m_t1)
    Q_PROPERTY(QQuickItem *t2 MEMBER m_t2)
    Q_PROPERTY(QQuickItem *rt MEMBER m_rt)

public:
    using FrameBehaviour::FrameBehaviour;
    void step() override;

private:
    QQuickItem *m_t1 = nullptr, *m_t2 = nullptr, *m_rt = nullptr;
};

/// Makes the panel `rt` as tall as all the shown texts of `c`, with 50 more for each one below 60.
class modificarContent5 : public gm::FrameBehaviour
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *c MEMBER m_c)
    Q_PROPERTY(QQuickItem *rt MEMBER m_rt)

public:
    using FrameBehaviour::FrameBehaviour;
    void step() override;

private:
    QQuickItem *m_c = nullptr, *m_rt = nullptr;
};

/// Makes the panel `rt` as tall as the roll history's text, and hangs the text from its top.
class recolocarTextoHistorialDados : public gm::FrameBehaviour
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *texto MEMBER m_texto)
    Q_PROPERTY(QQuickItem *rt MEMBER m_rt)

public:
    using FrameBehaviour::FrameBehaviour;
    void step() override;

private:
    QQuickItem *m_texto = nullptr, *m_rt = nullptr;
};

} // namespace gm
