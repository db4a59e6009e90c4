#pragma once

#include "platform/messaging_client.h"

#include <QStringList>

#include <vector>

namespace gm::test {

/// A messaging client without a network: it records what it is asked, and the test plays the rest.
class ScriptedMessaging final : public MessagingClient
{
public:
    void addHandler(Handler handler) override { m_handlers.push_back(std::move(handler)); }
    void subscribe(const QString &channel) override { subscriptions << channel; }
    void publish(const QString &channel, const QString &text, Completion completion) override
    {
        published << channel + ' ' + text;
        completions.push_back(std::move(completion));
    }

    void deliver(const SubscribeEvent &event) const
    {
        for (const Handler &handler : m_handlers)
            handler(event);
    }

    void receive(const QString &channel, const QStringList &texts) const
    {
        for (const QString &text : texts)
            deliver({.message = SubscribeEvent::Message{channel, text}});
    }

    QStringList subscriptions;
    /// Each as the channel, a blank and the text.
    QStringList published;
    std::vector<Completion> completions;

private:
    std::vector<Handler> m_handlers;
};

} // namespace gm::test
