// The search-line table at the end of the evaluation page: per root move the best line of the
// pool run, one cell per ply with the search's marks.

#include <QFile>

#include <stdexcept>

#include "engine/htmlseite.h"
#include "engine/htmlshow.h"
#include "model/notation.h"

using namespace htmlseite;

namespace {

// The row of one line: cells up to the ply that ends it.
QString suchZeileHtml(const SuchZeile& zeile, bool weissUnten) {
    QString zellen = QStringLiteral("<tr>");
    for (int ply = 1; ply <= MaxHalbzuege; ++ply) {
        const SuchZeilenEintrag& e = zeile[ply];
        if ((e.Status & ST_MATT) != 0) {
            zellen += QStringLiteral("<td>Matt</td>");
            break;
        }
        if ((e.Marken & MK_TABELLE) != 0) {
            zellen += QStringLiteral("<td>Hashwert=") + QString::number(e.S) + QStringLiteral("</td>");
            break;
        }
        if ((e.Marken & MK_ZEILENENDE) != 0 && e.Nach == 0) {
            zellen += QStringLiteral("<td>Ruhesuche=0</td>");
            break;
        }
        const bool bedroht = (e.Marken & MK_BEDROHT) != 0;
        const bool sinnlos = (e.Marken & MK_SINNLOS) != 0;
        zellen += bedroht && sinnlos ? QStringLiteral("<td bgcolor=\"#44FF44\">") : QStringLiteral("<td>");
        zellen += TTools::FeldName(e.Von, weissUnten) + '-' + TTools::FeldName(e.Nach, weissUnten);
        if (bedroht) {
            zellen += QStringLiteral("; G");
        }
        if (sinnlos) {
            zellen += QStringLiteral("; A");
        }
        zellen += QStringLiteral("; W") + QString::number(e.W) + QStringLiteral("; S") +
                  QString::number(e.S) + QStringLiteral("</td>");
        if ((e.Marken & MK_ZEILENENDE) != 0) {
            break;
        }
    }
    return zellen + QStringLiteral("</tr>");
}

}  // namespace

void HtmlShow::SchreibeHTML_AnalyseSchlage(const SuchZeile& zeile, bool erste, bool letzte, int spalten) {
    aufSeite("AnalyseSchlage", [&](QFile& f) {
        if (erste) {
            Zeile(f, QStringLiteral("<h2>Tabelle Analyse Schlagen</h2>"));
            Zeile(f, QStringLiteral("<table width=\"95%\" border=\"1\" style=\"margin-left:15px\">"));
            for (int i = 1; i <= spalten; ++i) {
                Zeile(f, QStringLiteral("<th>Tiefe ") + QString::number(i) + QStringLiteral("</th>"));
            }
        }
        Zeile(f, suchZeileHtml(zeile, m_weissUnten));
        if (letzte) {
            Zeile(f, QStringLiteral("</table>"));
            Zeile(f, QStringLiteral("</body>"));
            Zeile(f, QStringLiteral("</html>"));
            Leeren(f);
            f.close();
            if (f.error() != QFileDevice::NoError) {
                throw std::runtime_error(f.errorString().toStdString());
            }
        }
    });
    if (letzte) {
        schliessen();
    }
}
