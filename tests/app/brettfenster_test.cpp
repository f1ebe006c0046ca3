// The board window as the program hands it to the window manager: a title bar and nothing to
// close, minimise, maximise or resize it with.

#include <QRegularExpression>

#include "programm_lauf.h"

using namespace programm_test;

namespace {

// xprop on the test's X server: the properties of a window, as text.
QString eigenschaften(const QString& fensterId, const QStringList& namen) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("DISPLAY", XServer::instanz().anzeige());
    p.setProcessEnvironment(umgebung);
    p.start("xprop", QStringList{"-id", fensterId} + namen);
    p.waitForFinished(20000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// The window manager may add buttons of its own policy (openbox keeps close and minimise for
// every window with a title); what the program asks for is a moving title bar and nothing else.
TEST(Brettfenster, AsksForATitleBarWithoutButtonsAndAFixedSize) {
    XServer& x = XServer::instanz();
    if (!x.bereit()) {
        GTEST_SKIP() << "no X test server: " << x.fehlt().toStdString();
    }
    ASSERT_FALSE(QStandardPaths::findExecutable("xprop").isEmpty());
    ProgrammLauf lauf;
    lauf.konfiguriere();
    lauf.starte({}, true);
    const QString brett = fenster(lauf.pid(), "^Chessboard");
    ASSERT_FALSE(brett.isEmpty()) << lauf.warteAufEnde(1000).code << lauf.ausgabe().toStdString();

    // Motif hints: flags, functions, decorations.
    const QString motif = eigenschaften(brett, {"_MOTIF_WM_HINTS"});
    const QStringList werte = motif.section('=', 1).split(',', Qt::SkipEmptyParts);
    ASSERT_GE(werte.size(), 3) << motif.toStdString();
    const auto zahl = [&](int i) { return werte[i].trimmed().toUInt(nullptr, 16); };
    constexpr uint HintFunktionen = 1u << 0, HintDekoration = 1u << 1;
    constexpr uint Alle = 1u << 0, Bewegen = 1u << 2, Minimieren = 1u << 3, Maximieren = 1u << 4,
                   Schliessen = 1u << 5;
    EXPECT_TRUE(zahl(0) & HintFunktionen) << motif.toStdString();
    EXPECT_EQ(zahl(1) & (Alle | Minimieren | Maximieren | Schliessen), 0u) << motif.toStdString();
    EXPECT_TRUE(zahl(1) & Bewegen) << motif.toStdString();
    // No decorations hint: the manager's own frame with its title bar.
    EXPECT_FALSE(zahl(0) & HintDekoration) << motif.toStdString();

    // A fixed size: nothing to maximise or resize.
    const QString groesse = eigenschaften(brett, {"WM_NORMAL_HINTS"});
    const QRegularExpression mindest("minimum size: (\\d+) by (\\d+)");
    const QRegularExpression hoechst("maximum size: (\\d+) by (\\d+)");
    const QRegularExpressionMatch m1 = mindest.match(groesse);
    const QRegularExpressionMatch m2 = hoechst.match(groesse);
    ASSERT_TRUE(m1.hasMatch() && m2.hasMatch()) << groesse.toStdString();
    EXPECT_EQ(m1.captured(1), m2.captured(1));
    EXPECT_EQ(m1.captured(2), m2.captured(2));

    // The manager framed it with a title bar (its top edge is the tallest).
    QString rahmen;
    for (int i = 0; i < 100 && !rahmen.contains('='); ++i) {
        rahmen = eigenschaften(brett, {"_NET_FRAME_EXTENTS"});
        if (!rahmen.contains('=')) {
            warte(100);
        }
    }
    const QStringList kanten = rahmen.section('=', 1).split(',', Qt::SkipEmptyParts);
    ASSERT_EQ(kanten.size(), 4) << rahmen.toStdString();
    EXPECT_GT(kanten[2].trimmed().toInt(), kanten[3].trimmed().toInt()) << rahmen.toStdString();
    lauf.warteAufEnde(0);
}

}  // namespace
