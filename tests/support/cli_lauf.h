#pragma once
// Runs the built tavrel-cli and keeps its exit status and output.

#include <gtest/gtest.h>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace cli_test {

struct Lauf {
    int status = -1;  // -1: crashed or did not finish
    QString aus;
    QString fehler;
};

// Runs the tool once per argument list, a few at a time; results in the order of the lists.
inline std::vector<Lauf> laufen(const std::vector<QStringList>& aufrufe) {
    constexpr size_t gleichzeitig = 8;
    std::vector<Lauf> ergebnisse(aufrufe.size());
    for (size_t start = 0; start < aufrufe.size(); start += gleichzeitig) {
        const size_t ende = std::min(aufrufe.size(), start + gleichzeitig);
        std::vector<std::unique_ptr<QProcess>> prozesse;
        for (size_t i = start; i < ende; ++i) {
            prozesse.push_back(std::make_unique<QProcess>());
            prozesse.back()->start(QStringLiteral(TAVREL_CLI), aufrufe[i]);
        }
        for (size_t i = start; i < ende; ++i) {
            QProcess& p = *prozesse[i - start];
            const bool fertig = p.waitForFinished(300000);
            if (!fertig) {
                p.kill();
                p.waitForFinished();
                ADD_FAILURE() << "timed out: tavrel-cli " << aufrufe[i].join(' ').toStdString();
            }
            Lauf& l = ergebnisse[i];
            l.status = fertig && p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
            l.aus = QString::fromUtf8(p.readAllStandardOutput());
            l.fehler = QString::fromUtf8(p.readAllStandardError());
        }
    }
    return ergebnisse;
}

inline Lauf laufen(const QStringList& argumente) {
    return laufen(std::vector<QStringList>{argumente})[0];
}

}  // namespace cli_test
