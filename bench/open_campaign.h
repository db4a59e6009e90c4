#pragma once

#include "app/application.h"
#include "platform/mqtt_client.h"

#include <QTemporaryDir>

namespace gm::bench {

/// A newly started application in its window, with a campaign of players open.
class OpenCampaign
{
public:
    /// The first two players have sheets, with every field filled and no two fields alike.
    explicit OpenCampaign(int players = 2);

    static QString playerName(int index);

    GameManager &gameManager() const { return m_application->gameManager(); }
    Panel panel(const QString &name) const;
    /// Ends the run unless that screen is in view, since its figure would then be of nothing.
    void expectShown(const QString &name) const;

    /// Destroys the rows that were let go, and returns once the next frame has been swapped.
    void drawFrame() const;
    /// Waits until the window has stopped drawing, so that nothing is left over for a timed frame.
    void settle() const;

private:
    /// Always draws the last group pattern, which is the largest.
    struct HighestRandom final : RandomSource
    {
        qint64 randomInRange(qint64 low, qint64 high) override { return std::max(low, high - 1); }
    };

    QTemporaryDir m_data;
    HighestRandom m_random;
    MqttClient m_messagingClient{MessagingConfiguration::ofBuild()};
    std::unique_ptr<Application> m_application;
};

} // namespace gm::bench
