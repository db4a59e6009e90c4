#pragma once

#include <QString>

namespace gm {

/// Where the broker is and who the application is to it.
struct MessagingConfiguration
{
    /// The settings that the application was built with.
    static MessagingConfiguration ofBuild();

    QString host;
    int port = 0;
    /// The certificate must name `host` and come from an authority that the device trusts.
    bool tls = false;
    /// Sent as the user name; when empty, neither key is sent.
    QString subscribeKey;
    /// Sent as the password.
    QString publishKey;
    bool logsBodies = false;
    QString clientIdentifier;
};

} // namespace gm
