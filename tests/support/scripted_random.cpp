/*
 * Records each draw and answers it from the script, or from the seeded generator once the script
 * is used up.
 */
#include "support/scripted_random.h"

#include <gtest/gtest.h>

namespace gm::test {

void ScriptedRandom::script(const QList<qint64> &values)
{
    m_script = values;
    m_draws.clear();
}

qint64 ScriptedRandom::randomInRange(qint64 low, qint64 high)
{
    m_draws.append({low, high});
    EXPECT_LE(low, high);
    // An empty range uses up no scripted value.
    if (high <= low)
        return low;
    if (m_script.isEmpty())
        return m_generator.bounded(low, high);
    const qint64 value = m_script.takeFirst();
    EXPECT_TRUE(low <= value && value < high)
        << "scripted " << value << " for a draw from " << low << " below " << high;
    return value;
}

} // namespace gm::test
