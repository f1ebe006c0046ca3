// The evaluation page and the hint page: what the writers write, when they write nothing, and
// how a failure ends the page.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRegularExpression>

#include <initializer_list>
#include <thread>
#include <utility>

#include "engine/htmlshow.h"
#include "html_test_support.h"

namespace {

using html_test::alsText;
using html_test::lesen;

constexpr int E2 = 85, E4 = 65, G1 = 97, F3 = 76, D7 = 34, D5 = 54;

HtmlWertZeile zeile(const char* zug, uint16_t status, int wert, int schlage,
                    std::initializer_list<std::pair<int, int>> spalten = {}) {
    HtmlWertZeile z;
    z.Zug = QString::fromLatin1(zug);
    z.Status = status;
    z.Wert = wert;
    z.Schlage = schlage;
    for (const auto& [nummer, w] : spalten) {
        z.Spalte(nummer) = w;
    }
    return z;
}

gt_Spielinfo beispielInfo() {
    gt_Spielinfo info;
    info.WeissUnten = true;
    info.Startphase1 = true;
    info.Startphase2 = true;
    info.ThreadsIst = 3;
    info.MaxTiefe = 5;
    info.ZuegeGesamt = 98765;
    info.ZeitTiefe5 = 120;
    info.ZuegeErlaubt = 20;
    info.ZuegeBeruecksichtigt = 12;
    info.Ausgangslage = 10;
    info.AusgangslageSchnitt = 7;
    return info;
}

Spielstatistik beispielStatistik() {
    Spielstatistik s;
    s[1] = {20, 2, 3, 8, 1, 5, 4};  // moves, illegal, senseless, lookups, hits, threatened, cut
    s[2] = {1234567, 0, 0, 1500, 1500, 0, 0};
    s[4] = {9, 0, 0, 0, 0, 0, 0};  // after the empty depth 3: not shown
    return s;
}

SuchZeilenEintrag zug(int von, int nach, int w, int s, uint16_t marken = 0, uint16_t status = 0) {
    SuchZeilenEintrag e;
    e.Von = static_cast<int16_t>(von);
    e.Nach = static_cast<int16_t>(nach);
    e.W = static_cast<int16_t>(w);
    e.S = static_cast<int16_t>(s);
    e.Marken = marken;
    e.Status = status;
    return e;
}

SuchZeile linie(std::initializer_list<SuchZeilenEintrag> eintraege) {
    SuchZeile z;
    int ply = 1;
    for (const SuchZeilenEintrag& e : eintraege) {
        z[ply++] = e;
    }
    return z;
}

class HtmlSeite : public html_test::SeitenTest {
protected:
    // A whole page of the given rows and lines.
    void ganzeSeite(HtmlShow& html, const std::vector<HtmlWertZeile>& zeilen,
                    const std::vector<SuchZeile>& linien, bool seite = true) {
        html.SchreibeHTML_Kopf(beispielStatistik(), beispielInfo(), seite);
        html.SchreibeHTML_Zeilen_Werte(zeilen, static_cast<int>(zeilen.size()) - 1);
        html.SchreibeHTML_Fuss_Wert(true);
        for (size_t k = 0; k < linien.size(); ++k) {
            html.SchreibeHTML_AnalyseSchlage(linien[k], k == 0, k + 1 == linien.size(), 5);
        }
    }
};

TEST_F(HtmlSeite, HeadAndStatisticsTable) {
    gv_zaehler_history = 4;
    HtmlShow html;
    festlegen(html);
    html.SchreibeHTML_Kopf(beispielStatistik(), beispielInfo(), true);
    EXPECT_TRUE(html.SeiteOffen());
    const QString kopf = QString::fromUtf8(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r\n"
        "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n"
        "<html>\r\n<head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\r\n"
        "<title>Bewertung aller Züge</title>\r\n</head>\r\n<body bgcolor=\"#EEFFEE\">\r\n"
        "<h1><a href=\"#\" target=\"_blank\">Tavrel</a></h1>\r\n"
        "<div style=\"margin-left:15px\"><p>Erstellt von: /opt/Tavrel/tavrel 3.49<br>05.03.24 07:08:09 Zug: "
        "3 "
        "schwarz<br>\r\n"
        " Startphase1 Startphase2<br>Anzahl Threads (Ist): 3 Max Tiefe: 5\r\n"
        "<br>Züge Tiefe 5 mit Optimierung= 98765 Zeit= 120ms\r\n"
        "<br>Erlaubte Züge Tiefe1= 20; berücksichtigt= 12\r\n"
        "<br>12 * 120ms = 1440ms => Grenze höhere Tiefe= 5000ms. \r\n"
        "Ohne Timeout; \r\n"
        "<br>Ausgangslage (-50..+50): Dieser Zug / 4 Züge Durchschnitt= 10 / <b>7</b>\r\n"
        "<br>Nach jedem berechneten Zug müssen Sie im Browser den Aktualisierungsbutton betätigen.</p>\r\n");
    const QString statistik = QString::fromUtf8(
        "<p><h2>Tabelle Statistik</h2></p>\r\n"
        "<table border=\"1\" style=\"margin-left:15px\">\r\n<colgroup>\r\n"
        "<col width=\"50\" align=\"right\">\r\n<col width=\"85\" align=\"right\">\r\n"
        "<col width=\"60\" align=\"right\">\r\n<col width=\"60\" align=\"right\">\r\n"
        "<col width=\"60\" align=\"right\">\r\n<col width=\"60\" align=\"right\">\r\n"
        "<col width=\"60\" align=\"right\">\r\n<col width=\"60\" align=\"right\">\r\n"
        "</colgroup>\r\n<tr>\r\n"
        "<th>Tiefe</th>\r\n<th>Zahl Züge</th>\r\n<th>davon matt</th>\r\n<th>davon sinnlos</th>\r\n"
        "<th>Abbruch</th>\r\n<th>bedroht</th>\r\n<th>Hash Läufe</th>\r\n<th>Hash Eff.[%]</th>\r\n"
        "</tr><tr>\r\n<td>1</td>\r\n<td>20</td>\r\n<td>2</td>\r\n<td>3</td>\r\n<td>4</td>\r\n<td>5</td>\r\n"
        "<td>8</td>\r\n<td>12</td>\r\n"
        "</tr><tr>\r\n<td>2</td>\r\n<td>1.234.567</td>\r\n<td>0</td>\r\n<td>0</td>\r\n<td>0</td>\r\n"
        "<td>0</td>\r\n<td>1.500</td>\r\n<td>100</td>\r\n"
        "</tr></table><br></div>\r\n");
    EXPECT_EQ(alsText(lesen(pfad(true))), kopf + statistik);
}

TEST_F(HtmlSeite, HeadVariants) {
    HtmlShow html;
    festlegen(html);
    gt_Spielinfo info = beispielInfo();
    info.Startphase1 = info.Startphase2 = false;
    info.Endphase = info.VersuchWandlung = info.KoenigAnRand = true;
    info.ZuegeTimeout = 7;
    info.AusgeschlosseneZuege = " E2E4(35) D2D4(-10)";
    gv_zaehler_history = 0;
    // The proposal for the person, who plays white at the bottom.
    html.SchreibeHTML_Kopf(Spielstatistik{}, info, false);
    const QString text = alsText(lesen(pfad(false)));
    EXPECT_TRUE(text.contains("<a href=\"#\" target=\"_blank\">Tavrel Vorschlag</a>"));
    EXPECT_TRUE(text.contains(" Zug: 1 weiss<br>\r\n Endphase VersuchWandlung KoenigAnRand<br>Anzahl"));
    EXPECT_TRUE(text.contains(
        QString::fromUtf8("\r\nTimeout nach 7 Zügen; \r\nausgeschlossen:<br> E2E4(35) D2D4(-10)\r\n")));
    // No depth counted: the header row only.
    EXPECT_TRUE(text.endsWith(QString::fromUtf8("<th>Hash Eff.[%]</th>\r\n</tr></table><br></div>\r\n")));
    EXPECT_FALSE(QFile::exists(pfad(true)));

    // The board turned: the top side is white.
    info.WeissUnten = false;
    html.SchreibeHTML_Kopf(Spielstatistik{}, info, true);
    EXPECT_TRUE(alsText(lesen(pfad(true))).contains(" Zug: 1 weiss<br>"));
}

TEST_F(HtmlSeite, TermTableColumnsColoursHeadersAndBestRow) {
    HtmlShow html;
    festlegen(html);
    std::vector<HtmlWertZeile> zeilen;
    zeilen.push_back(zeile("A1-A2", 0x01, 10, 10, {{1, 5}}));
    zeilen.push_back(zeile("A1-A3", 0x20, 20, 15, {{4, 100}}));
    zeilen.push_back(zeile("A1-A4", 0x1000, 30, 20, {{4, -100}}));
    zeilen.push_back(zeile("A1-A5", 0, 40, 25, {{4, 99}, {16, 7}, {19, -7}}));
    zeilen.push_back(zeile("A1-A6", 0, 50, 30, {{2, -3}}));
    zeilen.push_back(zeile("A1-A7", 0, 300, 35));
    zeilen.push_back(zeile("A1-A8", 0, 60, 40));
    zeilen.push_back(zeile("B1-B2", 0, 300, 45));  // as high as A1-A7, which comes first
    for (int k = 8; k < 21; ++k) {
        zeilen.push_back(zeile("C1-C2", 0, -k, -k));
    }
    zeilen.push_back(zeile("", 0, 999, 0, {{6, 50}, {1, 9}}));  // the baseline: never best, never shown
    html.SchreibeHTML_Kopf(Spielstatistik{}, beispielInfo(), true);
    html.SchreibeHTML_Zeilen_Werte(zeilen, static_cast<int>(zeilen.size()) - 1);
    html.SchreibeHTML_Fuss_Wert(true);

    const HtmlSpalten& s = html.Spalten();
    for (int nummer = 1; nummer <= HtmlSpaltenAnzahl; ++nummer) {
        EXPECT_EQ(s[nummer - 1].Sichtbar, nummer == 1 || nummer == 2 || nummer == 4) << nummer;
    }
    const QString text = alsText(lesen(pfad(true)));
    QString ausgeblendet;
    for (const HtmlSpalte& spalte : SpaltenVorgabe()) {
        if (spalte.Titel != "Tausch" && spalte.Titel != "Klein Gross" &&
            spalte.Titel != QString::fromUtf8("Sicher EigKö")) {
            ausgeblendet += spalte.Titel + "; ";
        }
    }
    EXPECT_TRUE(text.contains("<p><h2>Tabelle Bewertungen</h2></p>\r\n<p>Ausgeblendete Spalten:<br>\r\n" +
                              ausgeblendet +
                              "</p>\r\n<table width=\"95%\" border=\"1\" style=\"margin-left:15px\">\r\n"));
    EXPECT_TRUE(ausgeblendet.contains("Sturm0; ") &&
                ausgeblendet.contains(QString::fromUtf8("GegKö Bedrä; ")) &&
                ausgeblendet.contains("Zug Bauer; "));

    const QString kopfzeile = QString::fromUtf8(
        "<tr>\r\n<th>ZugVon Bis</th><th>Status</th><th>Summe</th><th>Schlage</th><th>Tausch</th>"
        "<th bgcolor=\"#FFCCCC\">Klein Gross</th><th>Sicher EigKö</th></tr>\r\n");
    EXPECT_EQ(text.count(kopfzeile), 3);  // before rows 1, 11 and 21
    const QStringList zeilenText = text.split("\r\n");
    const auto index = [&](const QString& anfang) {
        for (int i = 0; i < zeilenText.size(); ++i) {
            if (zeilenText[i].startsWith(anfang)) {
                return i;
            }
        }
        return -1;
    };
    const QStringList erwartet = {
        "<tr align=\"right\"><td>A1-A2</td><td>0x01</td><td>10</td><td>10</td><td "
        "bgcolor=\"#44FF44\">5</td><td>0</td>"
        "<td>0</td></tr>",
        "<tr align=\"right\"><td>A1-A3</td><td>0x20</td><td>20</td><td>15</td><td>0</td><td>0</td>"
        "<td bgcolor=\"#44DD66\">100</td></tr>",
        "<tr align=\"right\"><td>A1-A4</td><td>0x1000</td><td>30</td><td>20</td><td>0</td><td>0</td>"
        "<td bgcolor=\"#44DD66\">-100</td></tr>",
        "<tr "
        "align=\"right\"><td>A1-A5</td><td>0x00</td><td>40</td><td>25</td><td>0</td><td>0</td><td>99</td></"
        "tr>",
        "<tr align=\"right\"><td>A1-A6</td><td>0x00</td><td>50</td><td>30</td><td>0</td>"
        "<td bgcolor=\"#44FF44\">-3</td><td>0</td></tr>",
        "<tr align=\"right\" "
        "bgcolor=\"#88FFAA\"><td>A1-A7</td><td>0x00</td><td>300</td><td>35</td><td>0</td><td>0</td>"
        "<td>0</td></tr>",
        "<tr "
        "align=\"right\"><td>A1-A8</td><td>0x00</td><td>60</td><td>40</td><td>0</td><td>0</td><td>0</td></"
        "tr>",
        "<tr "
        "align=\"right\"><td>B1-B2</td><td>0x00</td><td>300</td><td>45</td><td>0</td><td>0</td><td>0</td></"
        "tr>",
    };
    const int erste = index("<tr align=\"right\"><td>A1-A2</td>");
    ASSERT_GT(erste, 0);
    for (int i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(zeilenText[erste + i], erwartet[i]);
    }
    // The baseline is the last row, after the third header row; its own terms are not coloured
    // in hidden columns.
    const int basis = index("<tr align=\"right\"><td></td>");
    ASSERT_GT(basis, erste);
    EXPECT_EQ(zeilenText[basis],
              "<tr align=\"right\"><td></td><td>0x00</td><td>999</td><td>0</td><td "
              "bgcolor=\"#44FF44\">9</td><td>0</td>"
              "<td>0</td></tr>");
    EXPECT_EQ(zeilenText[basis + 1], "</table>");
    EXPECT_EQ(text.count("bgcolor=\"#88FFAA\""), 1);
}

TEST_F(HtmlSeite, CellRules) {
    HtmlShow html;
    festlegen(html);
    html.SchreibeHTML_Kopf(Spielstatistik{}, beispielInfo(), true);
    html.SchreibeHTML_Zeilen_Werte({zeile("A1-A2", 0, 0, 0, {{4, 1}}), zeile("", 0, 0, 0)}, 1);
    EXPECT_EQ(html.HtmlZelleWert(4, 100, false), "<td bgcolor=\"#44DD66\">100</td>");
    EXPECT_EQ(html.HtmlZelleWert(4, -100, false), "<td bgcolor=\"#44DD66\">-100</td>");
    EXPECT_EQ(html.HtmlZelleWert(4, 99, false), "<td>99</td>");
    EXPECT_EQ(html.HtmlZelleWert(4, -99, true), "<td bgcolor=\"#44FF44\">-99</td>");
    EXPECT_EQ(html.HtmlZelleWert(4, 0, true), "<td>0</td>");
    EXPECT_EQ(html.HtmlZelleWert(4, 1000, true), "<td bgcolor=\"#44FF44\">1000</td>");
    EXPECT_EQ(html.HtmlZelleWert(5, 100, false), "");  // hidden
}

TEST_F(HtmlSeite, LegendByPhase) {
    for (const bool startphase2 : {true, false}) {
        HtmlShow html;
        festlegen(html);
        html.SchreibeHTML_Kopf(Spielstatistik{}, beispielInfo(), true);
        html.SchreibeHTML_Fuss_Wert(startphase2);
        const QStringList zeilen = alsText(lesen(pfad(true))).split("\r\n");
        ASSERT_GE(zeilen.size(), 3);
        EXPECT_EQ(zeilen[zeilen.size() - 3], "</table>");
        const QString legende = zeilen[zeilen.size() - 2];
        EXPECT_TRUE(
            legende.startsWith(QString::fromUtf8("<div style=\"margin-left:15px\">Status: 0x01=sagt Schach, "
                                                 "0x02=Bauernwandlung, 0x04=Rochade, 0x08=Zug "
                                                 "läuft ins Matt<br>Status: 0x10=Rochade nicht möglich, ")));
        EXPECT_TRUE(legende.endsWith(startphase2
                                         ? QString::fromUtf8("Dame bewegen: Dame nicht bewegen.<br></div>")
                                         : QString::fromUtf8("Zufall: Damit nicht immer dieselben Züge "
                                                             "gezogen werden.<br></div>")));
        EXPECT_EQ(legende.contains("<b>nur</b>"), startphase2);
        EXPECT_EQ(legende.contains("<b>nicht</b>"), !startphase2);
        EXPECT_TRUE(legende.contains(QString::fromUtf8("Klein Groß: Minuspunkte")));
    }
}

TEST_F(HtmlSeite, SearchLineTable) {
    HtmlShow html;
    festlegen(html);
    const std::vector<SuchZeile> linien = {
        linie({zug(E2, E4, 0, 0, 0, 0x08)}),  // illegal root move
        linie({zug(E2, E4, 35, -12), zug(D7, D5, 1, 2), zug(G1, F3, 3, 4), zug(0, 0, 0, 77, 4)}),  // table
        linie({zug(E2, E4, 35, -12), zug(0, 0, 0, 0, 1)}),                         // quiet end
        linie({zug(E2, E4, 35, -12), zug(D5, E4, 600, 0, 1), zug(G1, F3, 9, 9)}),  // ends in a capture
        linie({zug(E2, E4, 35, -12, 2 | 8), zug(D7, D5, -5, 6, 2)}),               // threat and cut
        SuchZeile{},                                                               // never searched
    };
    html.SchreibeHTML_Kopf(Spielstatistik{}, beispielInfo(), true);
    for (size_t k = 0; k < linien.size(); ++k) {
        html.SchreibeHTML_AnalyseSchlage(linien[k], k == 0, k + 1 == linien.size(), 5);
        EXPECT_EQ(html.SeiteOffen(), k + 1 < linien.size());
    }
    const QByteArray bytes = lesen(pfad(true));
    const QString text = alsText(bytes);
    QString leer = "<tr>";
    for (int i = 0; i < 20; ++i) {
        leer += "<td>@:-@:; W0; S0</td>";
    }
    leer += "</tr>";
    const QString erwartet =
        "<h2>Tabelle Analyse Schlagen</h2>\r\n"
        "<table width=\"95%\" border=\"1\" style=\"margin-left:15px\">\r\n"
        "<th>Tiefe 1</th>\r\n<th>Tiefe 2</th>\r\n<th>Tiefe 3</th>\r\n<th>Tiefe 4</th>\r\n<th>Tiefe 5</th>\r\n"
        "<tr><td>Matt</td></tr>\r\n"
        "<tr><td>E2-E4; W35; S-12</td><td>D7-D5; W1; S2</td><td>G1-F3; W3; "
        "S4</td><td>Hashwert=77</td></tr>\r\n"
        "<tr><td>E2-E4; W35; S-12</td><td>Ruhesuche=0</td></tr>\r\n"
        "<tr><td>E2-E4; W35; S-12</td><td>D5-E4; W600; S0</td></tr>\r\n"
        "<tr><td bgcolor=\"#44FF44\">E2-E4; G; A; W35; S-12</td><td>D7-D5; G; W-5; S6</td>" +
        QString("<td>@:-@:; W0; S0</td>").repeated(18) + "</tr>\r\n" + leer +
        "\r\n</table>\r\n</body>\r\n</html>\r\n";
    EXPECT_TRUE(text.endsWith(erwartet)) << text.right(1200).toStdString();

    // With the board turned the squares are named for that side.
    gt_Spielinfo gedreht = beispielInfo();
    gedreht.WeissUnten = false;
    html.SchreibeHTML_Kopf(Spielstatistik{}, gedreht, true);
    html.SchreibeHTML_AnalyseSchlage(linie({zug(119 - D7, 119 - D5, 1, 1, 1)}), true, true, 1);
    EXPECT_TRUE(alsText(lesen(pfad(true))).contains("<tr><td>D7-D5; W1; S1</td></tr>"));
}

TEST_F(HtmlSeite, WholePageIsLatin1WithCrLfAndParses) {
    HtmlShow html;
    festlegen(html);
    html.Programmpfad = QString::fromUtf8("/home/jörg/Schach & Co/<tavrel>€");
    ganzeSeite(
        html, {zeile("E2-E4", 1, 40, 35, {{1, 5}, {4, -150}}), zeile("D2-D4", 0, 20, 20), zeile("", 0, 0, 0)},
        {linie({zug(E2, E4, 35, -12), zug(D7, D5, 0, 0, 1)}), linie({zug(0, 0, 0, 0, 0, 0x08)})});
    EXPECT_FALSE(html.SeiteOffen());
    const QByteArray bytes = lesen(pfad(true));
    html_test::pruefeZeilenenden(bytes);
    EXPECT_TRUE(bytes.contains("Erstellt von: /home/j\xF6rg/Schach &amp; Co/&lt;tavrel&gt;&#8364; 3.49"));
    EXPECT_TRUE(bytes.contains("<title>Bewertung aller Z\xFCge</title>"));
    EXPECT_TRUE(bytes.contains("charset=ISO-8859-1"));
    EXPECT_TRUE(bytes.endsWith("</table>\r\n</body>\r\n</html>\r\n"));
    const html_test::TidyBericht tidy = html_test::tidy(pfad(true));
    if (!tidy.gelaufen) {
        GTEST_SKIP() << "tidy is not installed";
    }
    EXPECT_TRUE(tidy.fehler.isEmpty()) << tidy.fehler.join('\n').toStdString();
    EXPECT_TRUE(html_test::unerwartet(tidy.warnungen).isEmpty())
        << html_test::unerwartet(tidy.warnungen).join('\n').toStdString();
    EXPECT_TRUE(tidy.warnungen.join('\n').contains("missing <tr>"));  // the bare header cells
}

TEST_F(HtmlSeite, HintPage) {
    gv_zaehler_history = 3;
    HtmlShow html;
    festlegen(html);
    html.SchreibeHTML_Hinweis(pfad(true), QString::fromUtf8("<b>Eröffnung aus Datenbank</b><br>B8 C6"), true);
    const QByteArray bytes = lesen(pfad(true));
    html_test::pruefeZeilenenden(bytes);
    EXPECT_EQ(alsText(bytes),
              QString::fromUtf8(
                  "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r\n"
                  "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n"
                  "<html>\r\n<head>\r\n"
                  "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\r\n"
                  "<title>Hinweistext</title>\r\n</head>\r\n<body bgcolor=\"#EEFFEE\">\r\n"
                  "<h1><a href=\"#\" target=\"_blank\">Tavrel</a></h1>\r\n"
                  "<div style=\"margin-left:15px\"><p>Erstellt von: /opt/Tavrel/tavrel 3.49<br>05.03.24 "
                  "07:08:09 Zug: 2 schwarz<br><b>Eröffnung aus Datenbank</b><br>B8 C6\r\n"
                  "<br>Nach jedem berechneten Zug müssen Sie im Browser den Aktualisierungsbutton "
                  "betätigen.</p>\r\n<br></div>\r\n</body>\r\n</html>\r\n"));
    // Without a text the paragraph runs on; the proposal's move number and colour.
    gv_zaehler_history = 2;
    html.SchreibeHTML_Hinweis(pfad(false), QString(), false);
    EXPECT_TRUE(alsText(lesen(pfad(false)))
                    .contains(QString::fromUtf8("<a href=\"#\" target=\"_blank\">Tavrel Vorschlag</a>")));
    EXPECT_TRUE(alsText(lesen(pfad(false)))
                    .contains(QString::fromUtf8("07:08:09 Zug: 2 weiss<br>Nach jedem berechneten Zug")));
    EXPECT_EQ(sanduhren.gezeigt, 0);  // the hint page leaves the cursor alone
    const html_test::TidyBericht tidy = html_test::tidy(pfad(true));
    if (tidy.gelaufen) {
        EXPECT_TRUE(tidy.fehler.isEmpty() && tidy.warnungen.isEmpty())
            << (tidy.fehler + tidy.warnungen).join('\n').toStdString();
    }
}

TEST_F(HtmlSeite, NothingWithoutTheSettingOrAfterAFailure) {
    for (const bool fehler : {false, true}) {
        gv_cfg.HTML_Wertetab = fehler;  // with a failure the setting does not matter
        gv_fehler_HTML_werte = fehler;
        HtmlShow html;
        ganzeSeite(html, {zeile("E2-E4", 0, 0, 0), zeile("", 0, 0, 0)}, {linie({zug(E2, E4, 0, 0, 1)})});
        html.SchreibeHTML_Hinweis(pfad(false), "x", false);
        EXPECT_FALSE(QFile::exists(pfad(true)));
        EXPECT_FALSE(QFile::exists(pfad(false)));
    }
    EXPECT_TRUE(boxen.gezeigt().empty());
    EXPECT_EQ(sanduhren.gezeigt, 0);
}

TEST_F(HtmlSeite, TheSettingIsTakenOncePerPageAtItsHead) {
    // Switched off after the head: the page is still finished.
    HtmlShow html;
    festlegen(html);
    html.SchreibeHTML_Kopf(Spielstatistik{}, beispielInfo(), true);
    gv_cfg.HTML_Wertetab = false;
    html.SchreibeHTML_Zeilen_Werte({zeile("E2-E4", 0, 0, 0), zeile("", 0, 0, 0)}, 1);
    html.SchreibeHTML_Fuss_Wert(true);
    html.SchreibeHTML_AnalyseSchlage(linie({zug(E2, E4, 0, 0, 1)}), true, true, 4);
    const QString text = alsText(lesen(pfad(true)));
    EXPECT_TRUE(text.contains("<td>E2-E4</td>"));
    EXPECT_TRUE(text.endsWith("</html>\r\n"));
    // Switched on after the head of a page that was off: no stray rows appear.
    QFile::remove(pfad(true));
    html.SchreibeHTML_Kopf(Spielstatistik{}, beispielInfo(), true);
    gv_cfg.HTML_Wertetab = true;
    html.SchreibeHTML_Zeilen_Werte({zeile("E2-E4", 0, 0, 0), zeile("", 0, 0, 0)}, 1);
    html.SchreibeHTML_AnalyseSchlage(linie({zug(E2, E4, 0, 0, 1)}), true, true, 4);
    EXPECT_FALSE(QFile::exists(pfad(true)));
}

TEST_F(HtmlSeite, HourglassAroundEveryWriter) {
    HtmlShow html;
    festlegen(html);
    ganzeSeite(html, {zeile("E2-E4", 0, 0, 0), zeile("", 0, 0, 0)}, {linie({zug(E2, E4, 0, 0, 1)})});
    // Head, table, header row, two rows, legend and one line.
    EXPECT_EQ(sanduhren.gezeigt, 7);
    EXPECT_EQ(sanduhren.zurueck, 7);
}

TEST_F(HtmlSeite, AFailingWriterClosesThePageAndStopsEveryPageUntilTheNewGame) {
    // A full disk: the head's writes fail.
    ASSERT_TRUE(QFile::link("/dev/full", pfad(true)));
    HtmlShow html;
    festlegen(html);
    ganzeSeite(html, {zeile("E2-E4", 0, 0, 0), zeile("", 0, 0, 0)}, {linie({zug(E2, E4, 0, 0, 1)})});
    EXPECT_TRUE(gv_fehler_HTML_werte);
    EXPECT_FALSE(html.SeiteOffen());
    ASSERT_EQ(boxen.gezeigt().size(), 1u);
    EXPECT_TRUE(boxen.gezeigt()[0].startsWith("HtmlShow.SchreibeHTML_Kopf: \r"))
        << boxen.gezeigt()[0].toStdString();
    EXPECT_GT(boxen.gezeigt()[0].size(), 30);
    EXPECT_EQ(sanduhren.gezeigt, sanduhren.zurueck);
    html.SchreibeHTML_Hinweis(pfad(false), "x", false);
    EXPECT_FALSE(QFile::exists(pfad(false)));
    EXPECT_EQ(boxen.gezeigt().size(), 1u);

    // The new game clears the flag: the next page is written again.
    QFile::remove(pfad(true));
    gv_fehler_HTML_werte = false;
    ganzeSeite(html, {zeile("E2-E4", 0, 0, 0), zeile("", 0, 0, 0)}, {linie({zug(E2, E4, 0, 0, 1)})});
    EXPECT_TRUE(alsText(lesen(pfad(true))).endsWith("</html>\r\n"));

    // A number out of range in the head fails it too; the file it had begun is closed.
    gt_Spielinfo info = beispielInfo();
    info.ZeitTiefe5 = 10'000'000;
    info.ZuegeBeruecksichtigt = 300;
    html.SchreibeHTML_Kopf(Spielstatistik{}, info, true);
    EXPECT_FALSE(html.SeiteOffen());
    ASSERT_EQ(boxen.gezeigt().size(), 2u);
    EXPECT_EQ(boxen.gezeigt()[1], "HtmlShow.SchreibeHTML_Kopf: \rnumber out of range");
}

TEST_F(HtmlSeite, AFailingHintPageNamesItsFile) {
    const QString datei = gv_appl_path + "fehlt/" + gc_HtmlBewertung;
    HtmlShow html;
    html.SchreibeHTML_Hinweis(datei, "x", true);
    EXPECT_TRUE(gv_fehler_HTML_werte);
    ASSERT_EQ(boxen.gezeigt().size(), 1u);
    EXPECT_TRUE(boxen.gezeigt()[0].startsWith("HtmlShow.SchreibeHTML_Hinweis: " + datei + "\r"));
}

TEST_F(HtmlSeite, FromAnotherThreadTheBoxAndTheCursorAreQueuedAndNothingWaits) {
    ASSERT_TRUE(QFile::link("/dev/full", pfad(true)));
    std::thread analyse([this] {
        HtmlShow html;
        festlegen(html);
        ganzeSeite(html, {zeile("E2-E4", 0, 0, 0), zeile("", 0, 0, 0)}, {linie({zug(E2, E4, 0, 0, 1)})});
    });
    analyse.join();  // would hang if the writer waited for the box
    EXPECT_TRUE(gv_fehler_HTML_werte);
    EXPECT_TRUE(boxen.gezeigt().empty());
    EXPECT_EQ(sanduhren.gezeigt, 0);
    QElapsedTimer uhr;
    uhr.start();
    while (boxen.gezeigt().empty() && uhr.elapsed() < 10000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    ASSERT_EQ(boxen.gezeigt().size(), 1u);
    EXPECT_TRUE(boxen.gezeigt()[0].startsWith("HtmlShow.SchreibeHTML_Kopf: \r"));
    EXPECT_EQ(sanduhren.gezeigt, 1);
    EXPECT_EQ(sanduhren.zurueck, 1);

    // A page written in another thread is whole, and its hourglass calls pair up.
    QFile::remove(pfad(true));
    gv_fehler_HTML_werte = false;
    std::thread zweite([this] {
        HtmlShow html;
        festlegen(html);
        ganzeSeite(html, {zeile("E2-E4", 0, 0, 0), zeile("", 0, 0, 0)}, {linie({zug(E2, E4, 0, 0, 1)})});
    });
    zweite.join();
    QCoreApplication::processEvents();
    EXPECT_TRUE(alsText(lesen(pfad(true))).endsWith("</html>\r\n"));
    EXPECT_EQ(sanduhren.gezeigt, 8);
    EXPECT_EQ(sanduhren.zurueck, 8);
}

TEST(HtmlWertZeile, EachColumnShowsItsTermField) {
    BewertungEintrag e;
    e.Zug = "E2-E4";
    e.Status = 0x21;
    e.Wert = 77;
    e.Schlage = 55;
    e.Summe = 22;  // not shown
    const std::pair<int, int32_t BewertungEintrag::*> spalten[] = {
        {1, &BewertungEintrag::Tausch},       {2, &BewertungEintrag::KleinGross},
        {3, &BewertungEintrag::Zentrum},      {4, &BewertungEintrag::SicherEigKoe},
        {5, &BewertungEintrag::EigKoeBedrae}, {6, &BewertungEintrag::ZugBauer},
        {7, &BewertungEintrag::Gabel},        {8, &BewertungEintrag::Roch},
        {9, &BewertungEintrag::Bewegl},       {10, &BewertungEintrag::Schach},
        {11, &BewertungEintrag::GlinieFrei},  {12, &BewertungEintrag::ZielRaumGegner},
        {13, &BewertungEintrag::DameBeweg},   {14, &BewertungEintrag::MaxAngreifr},
        {15, &BewertungEintrag::Angriff},     {17, &BewertungEintrag::Sturm1},
        {18, &BewertungEintrag::Sturm2},      {20, &BewertungEintrag::GegKoeRand},
        {21, &BewertungEintrag::GegKoeBeweg}, {22, &BewertungEintrag::FesselFreund},
        {23, &BewertungEintrag::FesselFeind}, {24, &BewertungEintrag::Spiess},
        {25, &BewertungEintrag::TurmLoch},    {26, &BewertungEintrag::KetteBauer},
        {27, &BewertungEintrag::Drohe},       {28, &BewertungEintrag::Drohe2},
        {29, &BewertungEintrag::DeckgFreund}, {30, &BewertungEintrag::DeckgFeind},
        {31, &BewertungEintrag::Frequent},    {32, &BewertungEintrag::Zufall},
    };
    for (const auto& [nummer, feld] : spalten) {
        e.*feld = 1000 + nummer;
    }
    const HtmlWertZeile z(e);
    EXPECT_EQ(z.Zug, "E2-E4");
    EXPECT_EQ(z.Status, 0x21);
    EXPECT_EQ(z.Wert, 77);
    EXPECT_EQ(z.Schlage, 55);
    for (int nummer = 1; nummer <= HtmlSpaltenAnzahl; ++nummer) {
        const bool ohneFeld = nummer == SpalteSturm0 || nummer == SpalteGegKoeBedrae;
        EXPECT_EQ(z.Spalte(nummer), ohneFeld ? 0 : 1000 + nummer) << nummer;
    }
    // Titles, red headers and green cells of the columns.
    const HtmlSpalten& v = SpaltenVorgabe();
    EXPECT_EQ(v[0].Titel, "Tausch");
    EXPECT_EQ(v[11].Titel, "ZielRaum Gegner");
    EXPECT_EQ(v[18].Titel, QString::fromUtf8("GegKö Bedrä"));
    EXPECT_EQ(v[30].Titel, "Fre quent");
    int rot = 0;
    int gruen = 0;
    for (const HtmlSpalte& s : v) {
        EXPECT_FALSE(s.Sichtbar);
        rot += s.RotKopf;
        gruen += s.Gruen;
    }
    EXPECT_EQ(rot, 9);
    EXPECT_EQ(gruen, 16);
}

}  // namespace
