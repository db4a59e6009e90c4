#pragma once

#include "layout/frame_behaviour.h"

namespace gm {

/// Moves `textoAbajo` to a distance under `textoArriva`. The two share a parent.
class TextSpacer : public gm::FrameBehaviour
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem *textoArriva MEMBER m_textoArriva)
    Q_PROPERTY(QQuickItem *textoAbajo MEMBER m_textoAbajo)

public:
    using FrameBehaviour::FrameBehaviour;
    void step() override;

protected:
    /// From the upper text's centre to the lower one's.
    virtual qreal distance(qreal upperHeight, qreal lowerHeight) const = 0;

private:
    QQuickItem *m_textoArriva = nullptr, *m_textoAbajo = nullptr;
};

/// Starts a text of any height 50 under the centre of its caption.
class DistanciasTextos : public gm::TextSpacer
{
    Q_OBJECT

public:
    using TextSpacer::TextSpacer;

protected:
    qreal distance(qreal /*upperHeight*/, qreal lowerHeight) const override
    {
        return lowerHeight / 2 + 50;
    }
};

/// Centres a caption 100 under the end of a text of any height.
class DistanciasTextos2 : public gm::TextSpacer
{
    Q_OBJECT

public:
    using TextSpacer::TextSpacer;

protected:
    qreal distance(qreal upperHeight, qreal /*lowerHeight*/) const override
    {
        return upperHeight / 2 + 100;
    }
};

} // namespace gm
