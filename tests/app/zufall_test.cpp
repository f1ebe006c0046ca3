// Two starts of the built program draw different random terms: the evaluation page of the
// proposal that each start computes for the person's first move shows them.

#include <QRegularExpression>

#include <map>
#include <vector>

#include "programm_lauf.h"

using namespace programm_test;

namespace {

// The random term of each move on an evaluation page: the "Zufall" column of its rows.
std::map<QString, QString> zufallTerme(const QString& seite) {
    static const QRegularExpression zelle(QStringLiteral("<t[hd][^>]*>([^<]*)</t[hd]>"));
    std::map<QString, QString> terme;
    qsizetype spalte = -1;
    for (const QString& zeile : seite.split('\n')) {
        QStringList zellen;
        for (auto it = zelle.globalMatch(zeile); it.hasNext();) {
            zellen << it.next().captured(1);
        }
        if (zeile.contains(QLatin1String("<th"))) {
            spalte = zellen.indexOf(QStringLiteral("Zufall"));
        } else if (zeile.startsWith(QLatin1String("<tr align")) && spalte >= 0 && spalte < zellen.size()) {
            terme[zellen[0]] = zellen[spalte];
        }
    }
    return terme;
}

// Starts the program with the largest random term and the evaluation pages on, and gives the
// terms of the proposal page once it is complete.
std::map<QString, QString> termeEinesStarts() {
    ProgrammLauf lauf;
    lauf.konfiguriere([](gt_cfg_type& cfg) {
        cfg.Eroeffnung = false;  // no book move: the proposal is calculated and evaluated
        cfg.HTML_Wertetab = true;
        cfg.Zufall = 600;
        cfg.MultiThread = 1;
        cfg.Hash = false;
    });
    lauf.starte({}, false);
    QFile seite(lauf.daten(QStringLiteral("Schach-Bewert-Vorschlag.html")));
    QElapsedTimer uhr;
    uhr.start();
    QString text;
    while (uhr.elapsed() < 240000 && lauf.laeuft()) {
        if (seite.open(QIODevice::ReadOnly)) {
            text = QString::fromUtf8(seite.readAll());
            seite.close();
            if (text.contains(QLatin1String("</html>"))) {
                break;
            }
        }
        warte(200);
    }
    EXPECT_TRUE(text.contains(QLatin1String("</html>")))
        << "no complete proposal page; the program's output:\n"
        << lauf.warteAufEnde(1000).code << lauf.ausgabe().toStdString();
    return zufallTerme(text);
}

TEST(Programmstart, TwoStartsDrawDifferentRandomTerms) {
    const std::map<QString, QString> erste = termeEinesStarts();
    const std::map<QString, QString> zweite = termeEinesStarts();
    // The twenty moves of the start position (and the row of no move) are rated in both.
    ASSERT_GE(erste.size(), 20u);
    std::vector<QString> zuege1, zuege2;
    for (const auto& [zug, term] : erste) {
        zuege1.push_back(zug);
    }
    for (const auto& [zug, term] : zweite) {
        zuege2.push_back(zug);
    }
    ASSERT_EQ(zuege1, zuege2);
    EXPECT_NE(erste, zweite);
}

}  // namespace
