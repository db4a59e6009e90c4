/*
 * Draws from Qt's global generator; an empty or reversed range gives `low`.
 */
#include "platform/random_source.h"

#include <QRandomGenerator>

namespace gm {

qint64 SystemRandom::randomInRange(qint64 low, qint64 high)
{
    return high <= low ? low : QRandomGenerator::global()->bounded(low, high);
}

} // namespace gm
