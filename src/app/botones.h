#pragma once

#include <QObject>

namespace gm {

/// The relay on a row: it turns a press into a call of one of the controller's handlers, with the
/// label of the item it is declared in.
class botones : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void abrirCampannas() { sendLabel("abrirCampanna"); }
    Q_INVOKABLE void abrirEvent() { sendLabel("abrirEvent"); }
    Q_INVOKABLE void abrirEncuentro() { sendLabel("abrirEncuentro"); }
    Q_INVOKABLE void abrirEnemigo() { sendLabel("abrirEnemigo"); }
    Q_INVOKABLE void abrirHelp() { sendLabel("abrirHelp"); }
    Q_INVOKABLE void abrirLocation() { sendLabel("abrirLocation"); }
    Q_INVOKABLE void abrirNotes() { sendLabel("abrirNotes"); }
    Q_INVOKABLE void abrirNPC() { sendLabel("abrirNPC"); }
    Q_INVOKABLE void abrirPlayer() { sendLabel("abrirPlayer"); }
    Q_INVOKABLE void abrirRules() { sendLabel("abrirRule"); }
    Q_INVOKABLE void abrirDrone() { sendLabel("abrirDrone"); }
    Q_INVOKABLE void abrirStarship() { sendLabel("abrirStarship"); }
    /// Sends the item's name, not a label: the item holds the cards to be stored.
    Q_INVOKABLE void annadirEnceuntro() { send("abrirAnnadirEncuentroEC", parent()->objectName()); }

private:
    void sendLabel(const char *handler);
    void send(const char *handler, const QString &text);
};

} // namespace gm
