// The engine works on the copy of the game its request carries: no engine source includes the
// header of the running game, names one of its globals or calls a routine that reads them.

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace {

QString quellOrdner() {
    return qEnvironmentVariable("TAVREL_SOURCE_DIR", QStringLiteral(TAVREL_SOURCE_DIR));
}

QString lesen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << pfad.toStdString();
        return {};
    }
    return QString::fromUtf8(datei.readAll());
}

// The globals the game-state header declares.
QStringList spielGlobale() {
    const QString kopf = lesen(quellOrdner() + "/model/spielstand.h");
    QStringList namen;
    const QRegularExpression deklaration(QStringLiteral(R"(^inline [^=;(]*\b(gv_\w+)\s*[={;])"),
                                         QRegularExpression::MultilineOption);
    for (auto it = deklaration.globalMatch(kopf); it.hasNext();) {
        namen << it.next().captured(1);
    }
    return namen;
}

}  // namespace

TEST(EngineQuellen, TheGameStateHeaderDeclaresTheRunningGame) {
    const QStringList namen = spielGlobale();
    for (const char* name :
         {"gv_Stellung", "gv_history", "gv_zaehler_history", "gv_rochade_posG_offen",
          "gv_rochade_neg_erledigt", "gv_MaterialUnten", "gv_MaterialOben", "gv_Grenze1_Hochschalten",
          "gv_Grenze2_Hochschalten", "gv_Runde", "gv_Figuren_versetzt", "gv_mensch_hat_weiss"}) {
        EXPECT_TRUE(namen.contains(QString::fromLatin1(name))) << name;
    }
}

TEST(EngineQuellen, NoEngineFileTouchesTheRunningGame) {
    QStringList verboten = spielGlobale();
    ASSERT_GT(verboten.size(), 10);
    // Model routines that read or write the game's globals.
    verboten << "castlingStateOfGame"
             << "setCastlingStateOfGame"
             << "snapshotOfGame"
             << "storeAnalysisResult"
             << "resetGameState"
             << "WiederholungMax"
             << "ZugMerken"
             << "KoenigSuchen";
    const QRegularExpression woerter("\\b(" + verboten.join('|') + ")\\b");
    const QRegularExpression kopf(QStringLiteral(R"(#include\s+"model/spielstand\.h")"));

    int dateien = 0;
    QDirIterator it(quellOrdner() + "/engine", {"*.h", "*.cpp"}, QDir::Files);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString text = lesen(pfad);
        ++dateien;
        EXPECT_FALSE(kopf.match(text).hasMatch()) << pfad.toStdString() << " includes the game state";
        const QRegularExpressionMatch treffer = woerter.match(text);
        EXPECT_FALSE(treffer.hasMatch())
            << pfad.toStdString() << " names " << treffer.captured(1).toStdString();
    }
    EXPECT_GT(dateien, 20);
}
