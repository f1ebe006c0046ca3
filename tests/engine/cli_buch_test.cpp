// tavrel-cli analyse with the opening book and the HTML pages: a book move and its ECO code
// in the opening, none for a set-up position, the pages written into the folder given.

#ifdef TAVREL_CLI

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

#include "html_test_support.h"
#include "model/book_test_support.h"
#include "support/cli_lauf.h"

namespace {

using cli_test::Lauf;
using cli_test::laufen;

QString feld(uint8_t s) {
    return QString(QChar('a' + s % 10 - 1)) + QChar('0' + 10 - s / 10);
}

// The first of the longest embedded lines that start with the moves: its next move and code.
std::pair<QString, QString> buchAntwort(const QStringList& zuege) {
    std::size_t laengste = 0;
    std::pair<QString, QString> antwort;
    for (const book_test::Linie& l : book_test::linien(book_test::eingebettetesBuch())) {
        bool passt = l.felder.size() > 2 * static_cast<std::size_t>(zuege.size());
        for (int k = 0; passt && k < zuege.size(); ++k) {
            passt = feld(l.felder[2 * k]) + feld(l.felder[2 * k + 1]) == zuege[k];
        }
        if (passt && l.felder.size() > laengste) {
            laengste = l.felder.size();
            const std::size_t j = 2 * zuege.size();
            antwort = {feld(l.felder[j]) + feld(l.felder[j + 1]), QString::fromStdString(l.eco)};
        }
    }
    return antwort;
}

TEST(CliBuch, AtLevelThreeTheEnginePlaysTheBookAndNamesTheCode) {
    for (const QStringList& zuege :
         {QStringList{"e2e4"}, QStringList{"e2e4", "e7e5", "g1f3"}, QStringList{"d2d4", "g8f6", "c2c4"}}) {
        const auto [zug, eco] = buchAntwort(zuege);
        ASSERT_FALSE(zug.isEmpty()) << zuege.join(' ').toStdString();
        QStringList args{"analyse", "startpos", "--moves"};
        args << zuege << "--level"
             << "3"
             << "--threads"
             << "2";
        const Lauf l = laufen(args);
        ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
        EXPECT_TRUE(l.aus.startsWith("bestmove " + zug + "\n")) << l.aus.toStdString();
        EXPECT_TRUE(l.aus.endsWith("\neco " + eco + "\n")) << l.aus.toStdString();
    }
}

TEST(CliBuch, NoBookForASetUpPositionOrBelowLevelThree) {
    // The position after 1. e4 e5 2. Nf3, set up instead of played.
    Lauf l = laufen({"analyse", "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2", "--level",
                     "3", "--threads", "2"});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_FALSE(l.aus.contains("eco ")) << l.aus.toStdString();
    l = laufen({"analyse", "startpos", "--moves", "e2e4", "--level", "2", "--threads", "2"});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    EXPECT_FALSE(l.aus.contains("eco "));
}

TEST(CliBuch, HtmlWritesTheHintPageIntoTheFolder) {
    QTemporaryDir basis;
    const QString ordner = basis.path() + "/seiten";
    const Lauf l = laufen(
        {"analyse", "startpos", "--moves", "e2e4", "--level", "3", "--threads", "2", "--html", ordner});
    ASSERT_EQ(l.status, 0) << l.fehler.toStdString();
    const QByteArray seite = html_test::lesen(ordner + "/Schach-Bewertung.html");
    html_test::pruefeZeilenenden(seite);
    const QString zug = buchAntwort({"e2e4"}).first.toUpper();
    EXPECT_TRUE(
        seite.contains("<b>Er\xF6"
                       "ffnung aus Datenbank</b><br>" +
                       zug.left(2).toLatin1() + ' ' + zug.mid(2).toLatin1()));
    EXPECT_TRUE(
        seite.contains("Erstellt von: " + QFileInfo(TAVREL_CLI).canonicalFilePath().toLatin1() + " 3.49"));
    EXPECT_FALSE(QFile::exists(ordner + "/Schach-Bewert-Vorschlag.html"));
    // A folder that cannot be made.
    const Lauf schlecht = laufen({"analyse", "startpos", "--html", "/proc/keine/seiten"});
    EXPECT_EQ(schlecht.status, 2);
}

}  // namespace

#endif
