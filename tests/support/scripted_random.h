#pragma once

#include "platform/random_source.h"

#include <QList>
#include <QRandomGenerator>

namespace gm::test {

/// Gives the scripted values in turn, then values from a fixed seed.
class ScriptedRandom final : public RandomSource
{
public:
    /// The lower bound and the excluded upper bound of one draw.
    using Range = std::pair<qint64, qint64>;

    /// Replaces the script and forgets the draws so far.
    void script(const QList<qint64> &values);
    /// What was asked for since `script`.
    const QList<Range> &draws() const { return m_draws; }

    qint64 randomInRange(qint64 low, qint64 high) override;

private:
    QList<qint64> m_script;
    QList<Range> m_draws;
    QRandomGenerator m_generator{1};
};

} // namespace gm::test
