#include "ui/mainwindow/startregeln.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <array>

Befehlszeile BefehlszeileAuswerten(const QStringList& argumente) {
    Befehlszeile ergebnis;
    const QString erstes = argumente.value(0);
    if (erstes.compare("lerne", Qt::CaseInsensitive) == 0) {
        ergebnis.Lernen = true;
        ergebnis.Gewichte = argumente.value(1);
    } else {
        ergebnis.StartePartie = erstes;
    }
    return ergebnis;
}

int VersionsNummer(const QString& version) {
    const QString ziffern = version.left(1) + version.mid(2, 2);
    if (ziffern.isEmpty() ||
        !std::all_of(ziffern.begin(), ziffern.end(), [](QChar c) { return c >= '0' && c <= '9'; })) {
        return 329;
    }
    return ziffern.toInt();
}

bool TitelleisteAufBildschirm(QPoint pos, int breite, const QList<QRect>& bildschirme) {
    breite = std::max(breite, 1);
    const QRect leiste(pos, QSize(breite, TitelleistenHoehe));
    const int mindestens = std::min(breite, 60);
    for (const QRect& bildschirm : bildschirme) {
        const QRect teil = leiste.intersected(bildschirm);
        if (teil.height() >= TitelleistenHoehe && teil.width() >= mindestens) {
            return true;
        }
    }
    return false;
}

bool FensterPruefen(gt_cfg_type& cfg, const QList<QRect>& bildschirme) {
    // Widths as the windows are built; the dialogs are at least this wide.
    constexpr int brettBreite = 702;
    constexpr int dialogBreite = 300;
    const std::array<std::pair<QPoint, int>, 5> fenster{{
        {QPoint(cfg.Fenster1_X, cfg.Fenster1_Y), cfg.Fenster1_Breite},
        {QPoint(cfg.Fenster2_X, cfg.Fenster2_Y), brettBreite},
        {QPoint(cfg.Fenster3_X, cfg.Fenster3_Y), dialogBreite},
        {QPoint(cfg.Fenster4_X, cfg.Fenster4_Y), dialogBreite},
        {QPoint(cfg.Fenster5_X, cfg.Fenster5_Y), dialogBreite},
    }};
    for (const auto& [pos, breite] : fenster) {
        if (!TitelleisteAufBildschirm(pos, breite, bildschirme)) {
            setDefaultWindowPositions(cfg);
            return false;
        }
    }
    return true;
}

bool EngineAusfuehrbar(const QString& befehlszeile) {
    const QStringList teile = QProcess::splitCommand(befehlszeile);
    if (teile.isEmpty() || teile.first().isEmpty()) {
        return false;
    }
    const QString programm = teile.first();
    if (programm.contains('/')) {
        const QFileInfo info(programm);
        return info.isFile() && info.isExecutable();
    }
    return !QStandardPaths::findExecutable(programm).isEmpty();
}
