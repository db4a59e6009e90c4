#pragma once

#include <QObject>

namespace gm {

/// A padlock on the item it is declared in. It flips its own flag and the picture on that item's
/// first button, and locks nothing.
class EncounterCode : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString open MEMBER m_open REQUIRED)
    Q_PROPERTY(QString close MEMBER m_close REQUIRED)
    Q_PROPERTY(bool candado READ candado NOTIFY candadoChanged)

public:
    using QObject::QObject;

    bool candado() const { return m_candado; }

    Q_INVOKABLE void bloquearDesbloquear();

signals:
    void candadoChanged();

private:
    QString m_open;
    QString m_close;
    bool m_candado = false;
};

} // namespace gm
