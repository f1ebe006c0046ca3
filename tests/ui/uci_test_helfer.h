#pragma once
// The external engines of the UCI tests on the board fixture: the fake engine script, stockfish,
// and waits that keep the scheduler and the engine's lines going.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <functional>

#include "engine/thr_analyse.h"
#include "spiel_fixture.h"

namespace uci_test {

inline const QString Stockfish = QStringLiteral("/usr/games/stockfish");

// The fake engine (tests/uci/fake_engine.py) with these arguments, each quoted.
inline QString fakeEngine(const QStringList& argumente) {
    QString zeile = "/usr/bin/python3 \"" + QStringLiteral(TAVREL_SOURCE_DIR) + "/tests/uci/fake_engine.py\"";
    for (const QString& a : argumente) {
        zeile += " \"" + a + '"';
    }
    return zeile;
}

// An analysis that goes on for a while whatever its stop says: the board stays busy.
class ZaeheAnalyse : public TThrAnalyse {
public:
    using TThrAnalyse::TThrAnalyse;

protected:
    void Analysiere(AnalyseErgebnis& ergebnis) override {
        QThread::msleep(4500);
        TThrAnalyse::Analysiere(ergebnis);
    }
};

class UciSpielTest : public spiel_test::BrettSpielTest {
protected:
    // A proposal that keeps the board busy past the waits of an engine's move.
    void brettBeschaeftigen() {
        haupt->AnalyseFabrik = [](const AnalyseAuftrag& auftrag, AnalyseEmpfaenger* empfaenger,
                                  QObject* fenster) {
            return new ZaeheAnalyse(auftrag, empfaenger, fenster);
        };
        const bool mensch = haupt->PMenschAmZug;
        haupt->PMenschAmZug = true;
        haupt->Vorschlag_berechnen(0);
        haupt->PMenschAmZug = mensch;
        ASSERT_TRUE(haupt->analyseLaeuft());
    }

    void konfigurieren(gt_cfg_type& cfg) override {
        cfg.UCI_Name = "Fake";
        cfg.UCI_Zeit = 100;
    }

    // Ticks the scheduler and serves the engine's lines until the condition holds.
    bool warteBis(const std::function<bool()>& bedingung, int ms = 20000) {
        QDeadlineTimer frist(ms);
        while (!bedingung()) {
            if (frist.hasExpired()) {
                return bedingung();
            }
            takt();
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        return true;
    }

    // The lines the fake engine received (its --log file).
    QStringList empfangen() const {
        QFile f(logDatei());
        if (!f.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromLatin1(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    QString logDatei() const { return QDir(ordner.path()).filePath("l"); }
    // The fake engine from a copy in the data folder: the setting holds 120 characters.
    QString fake(const QStringList& antworten) const {
        const QString kopie = QDir(ordner.path()).filePath("f.py");
        if (!QFile::exists(kopie)) {
            QFile::copy(QStringLiteral(TAVREL_SOURCE_DIR) + "/tests/uci/fake_engine.py", kopie);
        }
        QString zeile = "/usr/bin/python3 " + kopie + " --log " + logDatei();
        for (const QString& a : antworten) {
            zeile += " \"" + a + '"';
        }
        EXPECT_LE(zeile.size(), 120) << zeile.toStdString();
        return zeile;
    }

    QStringList protokoll() const {
        QStringList zeilen;
        for (int i = 0; i < haupt->LB_Meldungen->count(); ++i) {
            zeilen << haupt->LB_Meldungen->item(i)->text();
        }
        return zeilen;
    }

    // The box texts so far, joined.
    QString boxen() const { return box.texte.join(" | "); }
};

}  // namespace uci_test
