// The page file, the failure handling, the hint page and the head of the evaluation page.

#include "engine/htmlshow.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QThread>
#include <QTimer>

#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/htmlseite.h"
#include "engine/htmltext.h"
#include "model/meldungsbox.h"
#include "model/programmwerte.h"
#include "model/sanduhr.h"

namespace {

bool imGuiThread() {
    const QCoreApplication* app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

// The hourglass while a writer writes: shown directly in the GUI thread; from another thread
// handed to the GUI thread in a queue, so the writer never waits for it.
class SchreibSanduhr {
public:
    SchreibSanduhr() {
        if (imGuiThread()) {
            m_direkt.emplace();
            return;
        }
        m_sink = std::make_shared<SanduhrSink*>(nullptr);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [sink = m_sink] {
                *sink = sanduhrSink();
                if (*sink != nullptr) {
                    (*sink)->SanduhrZeigen();
                }
            },
            Qt::QueuedConnection);
    }
    ~SchreibSanduhr() {
        if (m_sink && QCoreApplication::instance() != nullptr) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [sink = m_sink] {
                    if (*sink != nullptr) {
                        (*sink)->SanduhrZuruecknehmen();
                    }
                },
                Qt::QueuedConnection);
        }
    }
    SchreibSanduhr(const SchreibSanduhr&) = delete;
    SchreibSanduhr& operator=(const SchreibSanduhr&) = delete;

private:
    std::optional<Sanduhr> m_direkt;
    std::shared_ptr<SanduhrSink*> m_sink;  // the sink that showed it takes it back
};

// The running program's file; also without an application object (the developer tool).
QString programmDatei() {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::applicationFilePath();
    }
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

QString fehlerText(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

void ZeigeHtmlFehler(const QString& text) {
    auto zeigen = [text] { ZeigeMeldungsBox(BoxArt::Fehler, BoxKnoepfe::Ok, text); };
    if (imGuiThread()) {
        zeigen();
        return;
    }
    // The box runs an event loop of its own. Started from a timer it does not run inside Qt's
    // delivery of posted events, where hand-offs that the analysis thread posted meanwhile would
    // wait until the box is closed.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [zeigen] { QTimer::singleShot(1, QCoreApplication::instance(), zeigen); }, Qt::QueuedConnection);
}

namespace htmlseite {

void Stueck(QFile& datei, const QString& text) {
    const QByteArray bytes = html::Latin1(text);
    if (datei.write(bytes) != bytes.size()) {
        throw std::runtime_error(datei.errorString().toStdString());
    }
}

void Zeile(QFile& datei, const QString& text) {
    Stueck(datei, text + QStringLiteral("\r\n"));
}

void Leeren(QFile& datei) {
    if (!datei.flush()) {
        throw std::runtime_error(datei.errorString().toStdString());
    }
}

void Oeffnen(QFile& datei) {
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw std::runtime_error(datei.errorString().toStdString());
    }
}

void Dokumentanfang(QFile& datei, const QString& titel) {
    Zeile(datei, QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\""));
    Zeile(datei, QStringLiteral("\"http://www.w3.org/TR/html4/loose.dtd\">"));
    Zeile(datei, QStringLiteral("<html>"));
    Zeile(datei, QStringLiteral("<head>"));
    Zeile(datei,
          QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">"));
    Zeile(datei, QStringLiteral("<title>") + titel + QStringLiteral("</title>"));
    Zeile(datei, QStringLiteral("</head>"));
    Zeile(datei, QStringLiteral("<body bgcolor=\"#EEFFEE\">"));
}

void Titelzeile(QFile& datei, bool seite) {
    Zeile(datei, QStringLiteral("<h1><a href=\"") + html::Text(QString::fromLatin1(gc_Homepage)) +
                     QStringLiteral("\" target=\"_blank\">") +
                     (seite ? QStringLiteral("Tavrel") : QStringLiteral("Tavrel Vorschlag")) +
                     QStringLiteral("</a></h1>"));
}

QString ErstelltVon(const QString& programmpfad, const QDateTime& jetzt) {
    return QStringLiteral("<div style=\"margin-left:15px\"><p>Erstellt von: ") + html::Text(programmpfad) +
           ' ' + QString::fromLatin1(gc_ProgrammVersion) + QStringLiteral("<br>") +
           jetzt.toString(QStringLiteral("dd.MM.yy hh:mm:ss"));
}

QString Farbe(bool seite, bool weissUnten) {
    // The side to move is black when it is the top side with white at the bottom, or the
    // bottom side with the board turned.
    return seite == weissUnten ? QStringLiteral(" schwarz") : QStringLiteral(" weiss");
}

}  // namespace htmlseite

using namespace htmlseite;

HtmlShow::HtmlShow()
    : Wertetab([] { return gv_cfg.HTML_Wertetab; }),
      Programmpfad(programmDatei()),
      Jetzt([] { return QDateTime::currentDateTime(); }),
      m_spalten(SpaltenVorgabe()) {}

HtmlShow::~HtmlShow() = default;

const GameSnapshot& HtmlShow::spiel() const {
    static const GameSnapshot keinSpiel;
    return Spiel != nullptr ? *Spiel : keinSpiel;
}

QString HtmlShow::Dateiname(bool seite) {
    return gv_appl_path + QString::fromLatin1(seite ? gc_HtmlBewertung : gc_HtmlVorschlag);
}

bool HtmlShow::SeiteOffen() const {
    return m_seiteAktiv && !gv_fehler_HTML_werte && m_datei && m_datei->isOpen();
}

void HtmlShow::schliessen() {
    if (m_datei) {
        m_datei->close();
        m_datei.reset();
    }
    m_seiteAktiv = false;
}

void HtmlShow::fehlschlag(const QString& text) {
    gv_fehler_HTML_werte = true;
    schliessen();
    ZeigeHtmlFehler(text);
}

void HtmlShow::aufSeite(const char* teil, const std::function<void(QFile&)>& schreiben) {
    if (!SeiteOffen()) {
        return;
    }
    std::optional<QString> fehler;
    {
        SchreibSanduhr sanduhr;
        try {
            schreiben(*m_datei);
            if (m_datei->isOpen()) {
                Leeren(*m_datei);
            }
        } catch (const std::exception& e) {
            fehler = fehlerText(e);
        }
    }
    if (fehler) {
        fehlschlag(QStringLiteral("HtmlShow.SchreibeHTML_") + QString::fromLatin1(teil) +
                   QStringLiteral(": \r") + *fehler);
    }
}

void HtmlShow::SchreibeHTML_Hinweis(const QString& datei, const QString& text, bool seite) {
    if (gv_fehler_HTML_werte || !Wertetab()) {
        return;
    }
    try {
        QFile f(datei);
        Oeffnen(f);
        Dokumentanfang(f, QStringLiteral("Hinweistext"));
        Titelzeile(f, seite);
        const int zug = static_cast<int>(std::nearbyint(spiel().ZaehlerHistory / 2.0 + 0.6));
        Stueck(f, ErstelltVon(Programmpfad, Jetzt()) + QStringLiteral(" Zug: ") + QString::number(zug) +
                      Farbe(seite, spiel().MenschHatWeiss));
        if (!text.isEmpty()) {
            Zeile(f, QStringLiteral("<br>") + text);
        }
        Stueck(f, QStringLiteral(
                      "<br>Nach jedem berechneten Zug müssen Sie im Browser den Aktualisierungsbutton "));
        Stueck(f, QStringLiteral("betätigen."));
        Zeile(f, QStringLiteral("</p>"));
        Zeile(f, QStringLiteral("<br></div>"));
        Zeile(f, QStringLiteral("</body>"));
        Zeile(f, QStringLiteral("</html>"));
        Leeren(f);
    } catch (const std::exception& e) {
        gv_fehler_HTML_werte = true;
        ZeigeHtmlFehler(QStringLiteral("HtmlShow.SchreibeHTML_Hinweis: ") + datei + '\r' + fehlerText(e));
    }
}

void HtmlShow::SchreibeHTML_Kopf(const Spielstatistik& statistik, const gt_Spielinfo& info, bool seite) {
    schliessen();  // a page that was not finished
    m_seiteAktiv = !gv_fehler_HTML_werte && Wertetab();
    if (!m_seiteAktiv) {
        return;
    }
    m_weissUnten = info.WeissUnten;
    m_datei = std::make_unique<QFile>(Dateiname(seite));
    std::optional<QString> fehler;
    {
        SchreibSanduhr sanduhr;
        try {
            QFile& f = *m_datei;
            Oeffnen(f);
            Dokumentanfang(f, QStringLiteral("Bewertung aller Züge"));
            Titelzeile(f, seite);
            Zeile(f, ErstelltVon(Programmpfad, Jetzt()) + QStringLiteral(" Zug: ") +
                         QString::number(spiel().ZaehlerHistory / 2 + 1) + Farbe(seite, info.WeissUnten) +
                         QStringLiteral("<br>"));

            QString phasen;
            if (info.Startphase1) {
                phasen += QStringLiteral(" Startphase1");
            }
            if (info.Startphase2) {
                phasen += QStringLiteral(" Startphase2");
            }
            if (info.Endphase) {
                phasen += QStringLiteral(" Endphase");
            }
            if (info.VersuchWandlung) {
                phasen += QStringLiteral(" VersuchWandlung");
            }
            if (info.KoenigAnRand) {
                phasen += QStringLiteral(" KoenigAnRand");
            }
            Zeile(f, phasen + QStringLiteral("<br>Anzahl Threads (Ist): ") +
                         QString::number(info.ThreadsIst) + QStringLiteral(" Max Tiefe: ") +
                         QString::number(info.MaxTiefe));
            Zeile(f, QStringLiteral("<br>Züge Tiefe 5 mit Optimierung= ") +
                         QString::number(info.ZuegeGesamt) + QStringLiteral(" Zeit= ") +
                         QString::number(info.ZeitTiefe5) + QStringLiteral("ms"));
            Zeile(f, QStringLiteral("<br>Erlaubte Züge Tiefe1= ") + QString::number(info.ZuegeErlaubt) +
                         QStringLiteral("; berücksichtigt= ") + QString::number(info.ZuegeBeruecksichtigt));
            const int64_t produkt = int64_t{info.ZuegeBeruecksichtigt} * info.ZeitTiefe5;
            if (produkt > std::numeric_limits<int32_t>::max() ||
                produkt < std::numeric_limits<int32_t>::min()) {
                throw std::range_error("number out of range");
            }
            Zeile(f, QStringLiteral("<br>") + QString::number(info.ZuegeBeruecksichtigt) +
                         QStringLiteral(" * ") + QString::number(info.ZeitTiefe5) + QStringLiteral("ms = ") +
                         QString::number(produkt) + QStringLiteral("ms => Grenze höhere Tiefe= ") +
                         QString::number(spiel().Grenze1Hochschalten) + QStringLiteral("ms. "));
            Zeile(f, info.ZuegeTimeout == 0
                         ? QStringLiteral("Ohne Timeout; ")
                         : QStringLiteral("Timeout nach ") + QString::number(info.ZuegeTimeout) +
                               QStringLiteral(" Zügen; "));
            if (!info.AusgeschlosseneZuege.empty()) {
                Zeile(f, QStringLiteral("ausgeschlossen:<br>") +
                             html::Text(QString::fromStdString(info.AusgeschlosseneZuege)));
            }
            Zeile(f, QStringLiteral("<br>Ausgangslage (-50..+50): Dieser Zug / 4 Züge Durchschnitt= ") +
                         QString::number(info.Ausgangslage) + QStringLiteral(" / <b>") +
                         QString::number(info.AusgangslageSchnitt) + QStringLiteral("</b>"));
            Stueck(f, QStringLiteral(
                          "<br>Nach jedem berechneten Zug müssen Sie im Browser den Aktualisierungsbutton "));
            Stueck(f, QStringLiteral("betätigen."));
            Zeile(f, QStringLiteral("</p>"));

            Zeile(f, QStringLiteral("<p><h2>Tabelle Statistik</h2></p>"));
            Zeile(f, QStringLiteral("<table border=\"1\" style=\"margin-left:15px\">"));
            Zeile(f, QStringLiteral("<colgroup>"));
            Zeile(f, QStringLiteral("<col width=\"50\" align=\"right\">"));
            Zeile(f, QStringLiteral("<col width=\"85\" align=\"right\">"));
            for (int i = 0; i < 6; ++i) {
                Zeile(f, QStringLiteral("<col width=\"60\" align=\"right\">"));
            }
            Zeile(f, QStringLiteral("</colgroup>"));
            Zeile(f, QStringLiteral("<tr>"));
            for (const char* kopf : {"Tiefe", "Zahl Züge", "davon matt", "davon sinnlos", "Abbruch",
                                     "bedroht", "Hash Läufe", "Hash Eff.[%]"}) {
                Zeile(f, QStringLiteral("<th>") + QString::fromUtf8(kopf) + QStringLiteral("</th>"));
            }
            for (int d = 1; d <= MaxHalbzuege && statistik[d][SZ_ZUEGE] != 0; ++d) {
                const Spielstatistik::Zeile& z = statistik[d];
                Zeile(f, QStringLiteral("</tr><tr>"));
                auto zelle = [&f](const QString& text) {
                    Zeile(f, QStringLiteral("<td>") + text + QStringLiteral("</td>"));
                };
                zelle(QString::number(d));
                zelle(html::Tausender(z[SZ_ZUEGE]));
                zelle(html::Tausender(z[SZ_ILLEGAL]));
                zelle(html::Tausender(z[SZ_SINNLOS]));
                zelle(html::Tausender(z[SZ_ABBRUCH]));
                zelle(html::Tausender(z[SZ_BEDROHT]));
                zelle(html::Tausender(z[SZ_HASH_LAEUFE]));
                zelle(QString::number(html::Prozent(z[SZ_HASH_TREFFER], z[SZ_HASH_LAEUFE])));
            }
            Zeile(f, QStringLiteral("</tr></table><br></div>"));
            Leeren(f);
        } catch (const std::exception& e) {
            fehler = fehlerText(e);
        }
    }
    if (fehler) {
        fehlschlag(QStringLiteral("HtmlShow.SchreibeHTML_Kopf: \r") + *fehler);
    }
}
