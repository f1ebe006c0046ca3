#pragma once
// The external engines of the UCI tests on the board fixture: the fake engine script, stockfish,
// and waits that keep the scheduler and the engine's lines going.

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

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

// An analysis that goes on whatever its stop says, until the test lets it end (at most two
// minutes, so that a failed test leaves no thread behind): the board stays busy.
class ZaeheAnalyse : public TThrAnalyse {
public:
    using TThrAnalyse::TThrAnalyse;
    static inline std::atomic<bool> frei{true};

protected:
    void Analysiere(AnalyseErgebnis& ergebnis) override {
        QDeadlineTimer frist(120000);
        while (!frei.load() && !frist.hasExpired()) {
            QThread::msleep(2);
        }
        TThrAnalyse::Analysiere(ergebnis);
    }
};

class UciSpielTest : public spiel_test::BrettSpielTest {
protected:
    void TearDown() override {
        ZaeheAnalyse::frei = true;
        spiel_test::BrettSpielTest::TearDown();
    }
    // A proposal that keeps the board busy until brettFreigeben().
    void brettBeschaeftigen() {
        ZaeheAnalyse::frei = false;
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

    void brettFreigeben() { ZaeheAnalyse::frei = true; }

    // Lets the fake engine's step "@wait:name" go on: it prints these lines. The file is whole
    // before the engine can see it.
    void freigeben(const QString& name, const QStringList& zeilen = {}) {
        const QString ziel = QDir(ordner.path()).filePath(name);
        QFile f(ziel + ".neu");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& z : zeilen) {
            f.write(z.toLatin1() + '\n');
        }
        f.close();
        ASSERT_TRUE(QFile::rename(ziel + ".neu", ziel));
    }
    // Ticks until the engine has received this line so many times.
    bool warteAufEmpfang(const QString& zeile, int anzahl = 1) {
        return warteBis([&] { return empfangen().count(zeile) >= anzahl; });
    }
    // Serves the engine's lines, without a tick, until the condition holds.
    bool warteOhneTakt(const std::function<bool()>& bedingung, int ms = 20000) {
        QDeadlineTimer frist(ms);
        while (!bedingung()) {
            if (frist.hasExpired()) {
                return bedingung();
            }
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return true;
    }
    // The kinds of the engine's move lines as the session classified them, from now on.
    std::shared_ptr<std::vector<Uci::Art>> zugzeilenMitschreiben(TUciSitzung* sitzung) {
        auto arten = std::make_shared<std::vector<Uci::Art>>();
        QObject::connect(sitzung, &TUciSitzung::NewLine, sitzung, [arten](const Uci::Zeile& z) {
            if (z.Typ == Uci::Art::Zug || z.Typ == Uci::Art::ZugUnlesbar || z.Typ == Uci::Art::Verworfen ||
                z.Typ == Uci::Art::Veraltet) {
                arten->push_back(z.Typ);
            }
        });
        return arten;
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
