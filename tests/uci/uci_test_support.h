#pragma once
// The engines of the UCI tests: the fake engine script and the real stockfish.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QString>
#include <QThread>

#include <functional>

namespace uci_test {

inline const QString Python = QStringLiteral("/usr/bin/python3");
inline const QString Stockfish = QStringLiteral("/usr/games/stockfish");

inline QString fakeEngineScript() {
    return QStringLiteral(TAVREL_SOURCE_DIR) + "/tests/uci/fake_engine.py";
}

// The command line of the fake engine with these arguments, each quoted.
inline QString fakeEngine(const QStringList& argumente) {
    QString zeile = Python + " \"" + fakeEngineScript() + '"';
    for (const QString& a : argumente) {
        zeile += " \"" + a + '"';
    }
    return zeile;
}

// Processes events until the condition holds or the time is up; the condition's last value.
inline bool warteBis(const std::function<bool()>& bedingung, int ms = 10000) {
    QDeadlineTimer frist(ms);
    while (!bedingung()) {
        if (frist.hasExpired()) {
            return bedingung();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

}  // namespace uci_test
