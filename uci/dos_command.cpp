#include "uci/dos_command.h"

#include <QProcess>

#include "model/meldung.h"

namespace {
// Latin-1 text with every control character as a blank.
QString zeilenText(const QByteArray& roh) {
    QString text = QString::fromLatin1(roh);
    for (QChar& c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || (u >= 0x7F && u < 0xA0)) {
            c = ' ';
        }
    }
    return text;
}

QByteArray ohneZeilenende(QByteArray zeile) {
    if (zeile.endsWith('\r')) {
        zeile.chop(1);
    }
    return zeile;
}
}  // namespace

TDosCommand::TDosCommand(QObject* eltern) : QObject(eltern) {}

TDosCommand::~TDosCommand() {
    Stop();
}

bool TDosCommand::Laeuft() const {
    return m_prozess != nullptr && m_prozess->state() != QProcess::NotRunning;
}

bool TDosCommand::Execute() {
    Stop();
    m_fehler.clear();
    const QStringList teile = QProcess::splitCommand(CommandLine);
    if (teile.isEmpty() || teile.first().isEmpty()) {
        m_fehler = QStringLiteral("no program given");
        TraceEintrag("TDosCommand.Execute: " + m_fehler);
        return false;
    }
    m_prozess = new QProcess(this);
    m_prozess->setProgram(teile.first());
    m_prozess->setArguments(teile.mid(1));
    m_prozess->setProcessChannelMode(QProcess::SeparateChannels);
    m_prozess->setStandardErrorFile(QProcess::nullDevice());
    QProcess* prozess = m_prozess;
    connect(prozess, &QProcess::readyReadStandardOutput, this, [this, prozess] {
        if (prozess == m_prozess) {
            lesen();
        }
    });
    connect(prozess, &QProcess::finished, this, [this, prozess] {
        if (prozess == m_prozess) {
            prozessEnde();
        }
    });
    prozess->start();
    if (!prozess->waitForStarted(5000)) {
        m_fehler = prozess->errorString();
        TraceEintrag("TDosCommand.Execute " + teile.first() + ": " + m_fehler);
        abbauen();
        return false;
    }
    TraceEintrag("TDosCommand.Execute " + teile.first());
    return true;
}

void TDosCommand::abbauen() {
    ++m_generation;
    m_puffer.clear();
    m_zuLang = false;
    if (m_prozess == nullptr) {
        return;
    }
    QProcess* prozess = m_prozess;
    m_prozess = nullptr;
    disconnect(prozess, nullptr, this, nullptr);
    if (prozess->state() != QProcess::NotRunning) {
        prozess->kill();
        prozess->waitForFinished(2000);
    }
    // It may be the sender of the signal being handled.
    prozess->deleteLater();
}

void TDosCommand::Stop() {
    if (m_prozess != nullptr) {
        TraceEintrag("TDosCommand.Stop");
    }
    abbauen();
}

void TDosCommand::SendLine(const QString& zeile) {
    if (!Laeuft()) {
        return;
    }
    m_prozess->write(zeile.toLatin1() + '\n');
}

void TDosCommand::lesen() {
    // A handler that waits for events does not get the next line before it has returned.
    if (m_liest) {
        return;
    }
    m_liest = true;
    const QPointer<TDosCommand> selbst(this);
    while (m_prozess != nullptr && m_prozess->bytesAvailable() > 0) {
        const quint64 generation = m_generation;
        m_puffer += m_prozess->read(64 * 1024);
        qsizetype ende;
        while ((ende = m_puffer.indexOf('\n')) >= 0) {
            const QByteArray zeile = ohneZeilenende(m_puffer.left(ende));
            m_puffer.remove(0, ende + 1);
            if (m_zuLang) {
                m_zuLang = false;
                continue;
            }
            if (zeile.size() > MaxZeile) {
                ueberlang();
                if (!selbst) {
                    return;
                }
                if (generation != m_generation) {
                    break;
                }
                continue;
            }
            emit NewLine(zeilenText(zeile), otEntireLine);
            if (!selbst) {
                return;
            }
            if (generation != m_generation) {
                break;
            }
        }
        if (generation != m_generation) {
            continue;
        }
        if (m_puffer.size() > MaxZeile && !m_zuLang) {
            m_zuLang = true;
            m_puffer.clear();
            ueberlang();
            if (!selbst) {
                return;
            }
        } else if (m_zuLang) {
            m_puffer.clear();
        } else if (!m_puffer.isEmpty() && !m_zuLang) {
            emit NewLine(zeilenText(ohneZeilenende(m_puffer)), otBeginningOfLine);
            if (!selbst) {
                return;
            }
        }
    }
    m_liest = false;
}

void TDosCommand::ueberlang() {
    TraceEintrag(QStringLiteral("TDosCommand: a line longer than %1 characters dropped").arg(MaxZeile));
    emit ZeileZuLang();
}

void TDosCommand::prozessEnde() {
    if (m_liest) {
        // Called from within a handler that waited for events: the reading loop goes on with
        // what is left, and the end is handled once it is back.
        QMetaObject::invokeMethod(
            this,
            [this, generation = m_generation] {
                if (generation == m_generation && m_prozess != nullptr) {
                    prozessEnde();
                }
            },
            Qt::QueuedConnection);
        return;
    }
    const QPointer<TDosCommand> selbst(this);
    const quint64 generation = m_generation;
    lesen();
    if (!selbst || generation != m_generation || m_prozess == nullptr) {
        return;
    }
    // The last line may lack its line end.
    if (!m_puffer.isEmpty() && !m_zuLang) {
        const QByteArray rest = ohneZeilenende(m_puffer);
        m_puffer.clear();
        emit NewLine(zeilenText(rest), otEntireLine);
        if (!selbst || generation != m_generation || m_prozess == nullptr) {
            return;
        }
    }
    const QString grund = m_prozess->exitStatus() == QProcess::CrashExit
                              ? QStringLiteral("crashed")
                              : QStringLiteral("exit code %1").arg(m_prozess->exitCode());
    abbauen();
    TraceEintrag("TDosCommand: the process ended, " + grund);
    emit Beendet(grund);
}
