#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace gm {

/// What a subscriber is told; any of the three parts may be there.
struct SubscribeEvent
{
    enum class Status {
        /// A subscription has become live.
        connected,
        /// A subscription is live again after a lost connection.
        reconnected,
    };

    struct Message
    {
        QString channel;
        QString text;
    };

    struct Presence
    {
        QString channel;
        int occupancy = 0;
        QString event;
    };

    std::optional<Status> status = {};
    std::optional<Message> message = {};
    std::optional<Presence> presence = {};
};

/// Publish and subscribe. Every call returns at once; handlers and completions are called later,
/// on the main thread, and never after the client is gone.
class MessagingClient
{
public:
    using Handler = std::function<void(const SubscribeEvent &)>;
    /// Gets the reason when the text could not be published, and nothing when it was.
    using Completion = std::function<void(const std::optional<QString> &error)>;

    virtual ~MessagingClient() = default;

    /// The handler gets the events of every channel for as long as the client lives.
    virtual void addHandler(Handler handler) = 0;
    virtual void subscribe(const QString &channel) = 0;
    virtual void publish(const QString &channel, const QString &text, Completion completion) = 0;
};

} // namespace gm
