#pragma once

#include <QtGlobal>

namespace gm {

/// Where every die and every drawn creature comes from.
class RandomSource
{
public:
    virtual ~RandomSource() = default;

    /// A uniform integer from `low` up to but excluding `high`; `low` when the two are equal.
    virtual qint64 randomInRange(qint64 low, qint64 high) = 0;
};

class SystemRandom final : public RandomSource
{
public:
    qint64 randomInRange(qint64 low, qint64 high) override;
};

} // namespace gm
