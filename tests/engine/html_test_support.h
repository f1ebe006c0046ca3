#pragma once
// Helpers for the page tests: the globals the pages read, a data folder of their own, a page
// writer with a fixed maker and time, boxes and hourglass calls recorded, and tidy.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <mutex>
#include <vector>

#include "engine/htmlshow.h"
#include "model/meldungsbox.h"
#include "model/sanduhr.h"
#include "model/spielstand.h"
#include "model/spieltypen.h"

namespace html_test {

inline const QString Programm = QStringLiteral("/opt/Tavrel/tavrel");
inline const QDateTime Zeit(QDate(2024, 3, 5), QTime(7, 8, 9));

// Error boxes, recorded from whatever thread shows them.
class Boxen final : public MeldungsBox {
public:
    BoxAntwort Zeige(BoxArt art, BoxKnoepfe, const QString& text) override {
        std::lock_guard<std::mutex> lock(m);
        EXPECT_EQ(art, BoxArt::Fehler);
        texte.push_back(text);
        return BoxAntwort::Ok;
    }
    std::vector<QString> gezeigt() {
        std::lock_guard<std::mutex> lock(m);
        return texte;
    }

private:
    std::mutex m;
    std::vector<QString> texte;
};

class Sanduhren final : public SanduhrSink {
public:
    void SanduhrZeigen() override { ++gezeigt; }
    void SanduhrZuruecknehmen() override { ++zurueck; }
    int gezeigt = 0;
    int zurueck = 0;
};

// The globals a page reads, a data folder of its own, and the recording boxes and cursor; all
// restored afterwards.
class SeitenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner.isValid());
        gv_appl_path = ordner.path() + '/';
        gv_fehler_HTML_werte = false;
        gv_cfg = gt_cfg_type{};
        gv_cfg.HTML_Wertetab = true;
        gv_zaehler_history = 0;
        gv_mensch_hat_weiss = true;
        gv_Grenze1_Hochschalten = 5000;
        setMeldungsBox(&boxen);
        setSanduhrSink(&sanduhren);
    }
    void TearDown() override {
        setMeldungsBox(nullptr);
        setSanduhrSink(nullptr);
        gv_appl_path = altPfad;
        gv_fehler_HTML_werte = false;
        gv_cfg = altCfg;
        gv_zaehler_history = altZaehler;
        gv_mensch_hat_weiss = altWeiss;
        gv_Grenze1_Hochschalten = altGrenze;
    }

    // A writer with the fixed maker and time; the setting from gv_cfg. A writer of its own
    // describes the game as the globals hold it now.
    static void festlegen(HtmlShow& html) {
        html.Programmpfad = Programm;
        html.Jetzt = [] { return Zeit; };
        if (html.Spiel == nullptr || html.Spiel == &seitenSpiel()) {
            seitenSpiel() = snapshotOfGame();
            html.Spiel = &seitenSpiel();
        }
    }
    static GameSnapshot& seitenSpiel() {
        static GameSnapshot spiel;
        return spiel;
    }

    QString pfad(bool seite) const { return HtmlShow::Dateiname(seite); }

    QTemporaryDir ordner;
    Boxen boxen;
    Sanduhren sanduhren;

private:
    QString altPfad = gv_appl_path;
    gt_cfg_type altCfg = gv_cfg;
    uint16_t altZaehler = gv_zaehler_history;
    bool altWeiss = gv_mensch_hat_weiss;
    int altGrenze = gv_Grenze1_Hochschalten;
};

inline QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << pfad.toStdString();
        return {};
    }
    return f.readAll();
}

inline QString alsText(const QByteArray& bytes) {
    return QString::fromLatin1(bytes);
}

// Every line ends with CR LF, and the file with a line end.
inline void pruefeZeilenenden(const QByteArray& bytes) {
    ASSERT_TRUE(bytes.endsWith("\r\n"));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << "bare LF at byte " << i;
        }
        if (bytes[i] == '\r') {
            ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << "bare CR at byte " << i;
        }
    }
}

struct TidyBericht {
    bool gelaufen = false;
    QStringList fehler;     // lines "... - Error: ..."
    QStringList warnungen;  // lines "... - Warning: ..."
};

// The warnings that the pages' fixed markup gives: the search-line table's header cells stand
// without a row, headings stand in paragraphs, and tables carry no summary.
inline QStringList unerwartet(const QStringList& warnungen) {
    static const QStringList bekannt = {
        QStringLiteral("Warning: missing <tr>"),
        QStringLiteral("Warning: inserting implicit <p>"),
        QStringLiteral("Warning: trimming empty <p>"),
        QStringLiteral("Warning: <table> lacks \"summary\" attribute"),
    };
    QStringList rest;
    for (const QString& w : warnungen) {
        bool erlaubt = false;
        for (const QString& b : bekannt) {
            erlaubt |= w.endsWith(b);
        }
        if (!erlaubt) {
            rest << w;
        }
    }
    return rest;
}

// tidy on a Latin-1 page; gelaufen is false when tidy is not installed.
inline TidyBericht tidy(const QString& pfad) {
    TidyBericht b;
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (programm.isEmpty()) {
        return b;
    }
    QProcess p;
    p.start(programm, {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-latin1"), pfad});
    if (!p.waitForFinished(30000)) {
        return b;
    }
    b.gelaufen = true;
    for (const QString& zeile :
         QString::fromLocal8Bit(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts)) {
        if (zeile.contains(QStringLiteral(" - Error: "))) {
            b.fehler << zeile;
        } else if (zeile.contains(QStringLiteral(" - Warning: "))) {
            b.warnungen << zeile;
        }
    }
    return b;
}

}  // namespace html_test
