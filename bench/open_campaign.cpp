/*
 * Builds the ground that the screen benchmarks stand on: a campaign written to a temporary folder,
 * and an application started on that folder with the campaign open. The files are written before
 * the application exists, so it finds them when it loads. After that, drawFrame() waits for one
 * frame that holds the latest changes, and settle() builds on it to wait until no more frames
 * come.
 */
#include "open_campaign.h"

#include "platform/text_file.h"
#include "sheets/character_layout.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

namespace gm::bench {
namespace {

const QString campaign = QStringLiteral("Saga");

QStringList filledSheet(int variant)
{
    QStringList lines;
    for (int line = 0; line < character::lineCount; ++line)
        lines << QString::number(line + variant);
    for (const int line : {character::sheetNameField, character::classField, character::themeField,
                           character::sizeField, character::raceField, character::sourceField})
        lines[line].prepend("Quartermaster ");
    for (const int line : {character::longText1Line, character::longText2Line})
        lines[line] +=
            QString(" laser pistols, a grappler, and a debt to the Guild.~").repeated(20);
    return lines;
}

// Needs at least two players, because names[0] and names[1] are read. The chain stops at the first
// step that fails and returns false.
bool writeCampaign(const QString &dataRoot, int players)
{
    CampaignStore store(dataRoot);
    QStringList names;
    for (int i = 0; i < players; ++i)
        names << OpenCampaign::playerName(i);
    return store.loadCampaigns() && store.createCampaign(campaign) == Creation::Created
        && writeLines(dataRoot + '/' + campaign + "/Players.data", names)
        && store.openCampaign(campaign)
        && writeLines(store.entryFile(PlayerKind, names[0]), filledSheet(0))
        && writeLines(store.entryFile(PlayerKind, names[1]), filledSheet(1));
}

} // namespace

OpenCampaign::OpenCampaign(int players)
{
    if (!writeCampaign(m_data.path(), players))
        qFatal("The campaign could not be written");
    // The folder, the random source and the client are members declared above m_application, so
    // they are destroyed after it.
    m_application =
        std::make_unique<Application>(Services{m_data.path(), m_random, m_messagingClient},
                                      initialWindowSize(*QGuiApplication::primaryScreen()));
    settle();
    gameManager().abrirCampanna(campaign);
    settle();
}

QString OpenCampaign::playerName(int index)
{
    return "Crew member " + QString::number(index);
}

Panel OpenCampaign::panel(const QString &name) const
{
    return Scene(m_application->window()->contentItem()).panel(name);
}

void OpenCampaign::expectShown(const QString &name) const
{
    if (!panel(name).item()->isEnabled())
        qFatal("%s is not in view", qPrintable(name));
}

void OpenCampaign::drawFrame() const
{
    // Objects passed to deleteLater() are deleted here and now, so that their cost falls within
    // this call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The render thread may be busy with an older frame, whose swap does not count.
    QQuickWindow *window = m_application->window();
    QEventLoop loop;
    const auto awaitSwap = [&] {
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    };
    // Runs on the thread that synchronises, before that same frame is swapped. A queued call could
    // connect too late, miss the swap and leave the loop waiting. Both connections have `loop` as
    // their context, so they end with it.
    QObject::connect(window, &QQuickWindow::afterSynchronizing, &loop, awaitSwap,
                     Qt::DirectConnection);
    window->update();
    loop.exec();
}

void OpenCampaign::settle() const
{
    using namespace std::chrono_literals;
    QEventLoop loop;
    QTimer idle;
    idle.setInterval(100ms);
    idle.callOnTimeout(&loop, &QEventLoop::quit);
    // Each swap starts the 100 ms anew, so the timer runs out only after a pause of that length.
    QObject::connect(m_application->window(), &QQuickWindow::frameSwapped, &idle,
                     qOverload<>(&QTimer::start));
    // Brings about at least one swap. In a window already at rest the timer would otherwise not
    // start, and the loop below would not end.
    drawFrame();
    loop.exec();
}

} // namespace gm::bench
