#pragma once

#include "layout/frame_behaviour.h"

namespace gm {

/// Keeps the panel `rt` as tall as it was at the first step plus the heights of four texts.
class modificarContent : public gm::FrameBehaviour
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *t0 MEMBER m_t0)
    Q_PROPERTY(QQuickItem *t1 MEMBER m_t1)
    Q_PROPERTY(QQuickItem *t2 MEMBER m_t2)
    Q_PROPERTY(QQuickItem *t3 MEMBER m_t3)
    Q_PROPERTY(QQuickItem *rt MEMBER m_rt)

public:
    using FrameBehaviour::FrameBehaviour;

    void step() override;
    /// Gives the panel back its first height, so that the next step is like the first.
    Q_INVOKABLE void restart();

protected:
    virtual QList<QQuickItem *> texts() const { return {m_t0, m_t1, m_t2, m_t3}; }
    /// What a text adds to the panel, besides its difference, each time its height changes.
    virtual float extraPerChange() const { return 0; }

private:
    QQuickItem *m_t0 = nullptr, *m_t1 = nullptr, *m_t2 = nullptr, *m_t3 = nullptr, *m_rt = nullptr;
    /// The panel's height before the first step.
    float m_tIni = 0;
    /// The texts' heights as last seen; empty before the first step.
    QList<float> m_ta;
    /// The panel's running height.
    float m_y = 0;
};

/// As `modificarContent` with a fifth text, and the panel gains 10 with every change.
class modificarContent2 : public gm::modificarContent
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *t4 MEMBER m_t4)

public:
    using modificarContent::modificarContent;

protected:
    QList<QQuickItem *> texts() const override { return modificarContent::texts() << m_t4; }
    float extraPerChange() const override { return 10; }

private:
    QQuickItem *m_t4 = nullptr;
};

} // namespace gm
