#pragma once

#include "app/application.h"
#include "platform/messaging_configuration.h"
#include "support/data_folder.h"
#include "support/scripted_messaging.h"
#include "support/scripted_random.h"

#include <QQuickItem>

namespace gm::test {

/// The real application on a temporary data folder, driven as a user drives it.
///
/// Controls are found by their accessible name, among those that are shown and can be used. A
/// control that is not there fails the test.
class AppRig
{
public:
    /// Half a 1080 by 1920 phone: the scene is 1080 wide, and scaled.
    static constexpr QSize defaultWindow{540, 960};

    DataFolder data;
    ScriptedRandom random;
    /// Begins afresh at every start.
    ScriptedMessaging messaging;
    /// When set, the application starts with a real client in place of `messaging`.
    std::optional<MessagingConfiguration> messagingConfiguration;

    /// Starts the application, or quits it and starts it again on the same data folder.
    void start(QSize windowSize = defaultWindow);
    /// Starts, then creates and opens the campaign "Saga".
    void startInCampaign(QSize windowSize = defaultWindow);

    QQuickWindow &window() const { return *m_application->window(); }
    GameManager &gameManager() const { return m_application->gameManager(); }
    /// Null when there is none.
    QQuickItem *item(const QString &objectName) const;
    Panel panel(const QString &objectName) const;

    /// The names of the screens and dialogs shown, from the bottom one up.
    QStringList shown() const;
    /// The name of the topmost of them.
    QString top() const { return shown().value(shown().size() - 1); }
    /// The labels of the rows under the item of that name.
    QStringList rows(const QString &parentName) const;
    /// Every button, field and drop-down that can be used now, in child order.
    QList<QQuickItem *> controls() const;
    /// Null when there is none. `skip` passes over that many of the same name.
    QQuickItem *control(const QString &name, int skip = 0) const;
    static QString accessibleName(QQuickItem *item);

    /// Scrolls the control into view and taps its centre.
    void tap(QQuickItem *control);
    void tap(const QString &name, int skip = 0);
    /// Holds the delete button of the view until it acts.
    void holdDelete();
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Types over the text of the field that has the focus.
    void type(const QString &text);
    void fill(QQuickItem *field, const QString &text);
    void fill(const QString &name, const QString &text, int skip = 0);
    void choose(const QString &dropdown, const QString &option);
    /// Taps a button that asks for a name, types the name and confirms it.
    void name(const QString &button, const QString &name);
    /// Taps a button that opens a text dialog, types the text and closes the dialog.
    void edit(const QString &button, const QString &text);
    /// The text of the message box, which is then closed; "<no message>" when it is not shown.
    QString takeMessage();

    void scrollIntoView(QQuickItem *control);
    /// Handles what is pending and draws frames until the layout is at rest.
    void settle();

private:
    QPoint centreOf(const QQuickItem *item) const;

    std::unique_ptr<MessagingClient> m_realMessaging;
    std::unique_ptr<Application> m_application;
};

/// The fixture of the screen tests.
class AppTest : public testing::Test, public AppRig
{
};

} // namespace gm::test
