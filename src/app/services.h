#pragma once

#include "platform/messaging_client.h"
#include "platform/random_source.h"

#include <QString>

namespace gm {

/// What the application takes from the world outside, so that tests can stand in for it.
struct Services
{
    QString dataRoot;
    RandomSource &random;
    MessagingClient &messagingClient;
};

} // namespace gm
