#pragma once

#include "dice/dice.h"
#include "ui/scene.h"
#include "ui/show_message.h"

namespace gm {

/// Where every roll ends up: in the message box, and in one growing text with its screen.
class RollHistory
{
public:
    /// What follows a roll in the history.
    enum Ending { LineFeed, EmptyLine };

    RollHistory(const Scene &scene, ShowMessage showMessage);

    /// Shows and records a roll; one that could not be made is only refused.
    void announce(const RollText &roll, Ending ending);
    /// Records the text and one line feed.
    void append(const QString &text);

    void show();
    void hide() { m_screen.hide(); }

private:
    ShowMessage m_showMessage;
    Panel m_screen;
    /// The label lays all of its text out on every change, so it gets this only while shown.
    QString m_rollHistory;
};

} // namespace gm
