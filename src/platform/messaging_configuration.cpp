/*
 * Fills the configuration from macros, which fixes the broker's address and the keys at compile
 * time; changing one takes a rebuild.
 */
#include "platform/messaging_configuration.h"

#include "messaging_settings.h"

namespace gm {

MessagingConfiguration MessagingConfiguration::ofBuild()
{
    return {
        .host = GM_BROKER_HOST,
        .port = GM_BROKER_PORT,
        .tls = GM_BROKER_TLS,
        .subscribeKey = GM_SUBSCRIBE_KEY,
        .publishKey = GM_PUBLISH_KEY,
        .logsBodies = true,
        .clientIdentifier = GM_CLIENT_ID,
    };
}

} // namespace gm
