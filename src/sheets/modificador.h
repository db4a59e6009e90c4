#pragma once

namespace gm {

/// The modifier of an ability score from 1 to 30; 0 for every other score.
constexpr int modificador(int score)
{
    return score >= 1 && score <= 30 ? score / 2 - 5 : 0;
}

} // namespace gm
