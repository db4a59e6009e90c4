#pragma once

#include <QString>

namespace gm {

/// The experience of a challenge rating; 0 for a rating that the table does not have.
int experienciaXcr(double cr);

/// The experience of a catalogue `cr` text, "1/3" to "25"; 0 for any other text.
int experiencString(QUtf8StringView cad);

/// The ladder position, 0 to 25, whose experience is the highest that `x` reaches. From the
/// experience of rating 25 on it is 0 again.
int experienciaPosicion(int x);

/// What a party is measured at, and what it should face.
struct Challenge
{
    qint64 apl = 0;
    qint64 cr = 0;
    int budget = 0;
};

/// `difficulty` is 1 for easy, 2 for average, and so on.
Challenge challengeFor(int players, int level, int difficulty);

} // namespace gm
