// Draws the pictures that the windows show and writes them below resources/. Run by hand after a
// change; the pictures are committed:  tavrel-draw-pictures <source folder>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {
// A board seen from white, a quiet position from an open game.
const char* const kStellung[8] = {
    "r.bq.rk.",  // rank 8
    "pp..bppp",  //
    "..np.n..",  //
    "....p...",  //
    "..B.P...",  //
    "..NP.N..",  //
    "PPP..PPP",  //
    "R.BQ.RK.",  // rank 1
};

// The chess glyph of a piece letter: solid (U+265A..) or outline (U+2654..).
QString figur(char c, bool voll) {
    const char* const folge = "kqrbnp";
    for (int i = 0; folge[i]; ++i) {
        if (folge[i] == c) {
            return QString(QChar((voll ? 0x265A : 0x2654) + i));
        }
    }
    return {};
}

// A white piece: the outline glyph, its inside filled white. The inside is what cannot be
// reached from the border of the square without crossing the drawing.
QImage weisseFigur(const QString& glyphe, const QFont& schrift, int feld) {
    QImage bild(feld, feld, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    {
        QPainter p(&bild);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(schrift);
        p.setPen(QColor(0x20, 0x20, 0x20));
        p.drawText(QRectF(0, 0, feld, feld), Qt::AlignCenter, glyphe);
    }
    std::vector<char> aussen(feld * feld, 0);
    std::vector<QPoint> offen;
    auto frei = [&](int x, int y) { return qAlpha(bild.pixel(x, y)) < 16; };
    for (int i = 0; i < feld; ++i) {
        for (QPoint q : {QPoint(i, 0), QPoint(i, feld - 1), QPoint(0, i), QPoint(feld - 1, i)}) {
            offen.push_back(q);
        }
    }
    while (!offen.empty()) {
        const QPoint q = offen.back();
        offen.pop_back();
        if (q.x() < 0 || q.y() < 0 || q.x() >= feld || q.y() >= feld)
            continue;
        char& a = aussen[q.y() * feld + q.x()];
        if (a || !frei(q.x(), q.y()))
            continue;
        a = 1;
        offen.insert(offen.end(), {q + QPoint(1, 0), q - QPoint(1, 0), q + QPoint(0, 1), q - QPoint(0, 1)});
    }
    QImage ergebnis(feld, feld, QImage::Format_ARGB32);
    ergebnis.fill(Qt::transparent);
    QPainter p(&ergebnis);
    for (int y = 0; y < feld; ++y) {
        for (int x = 0; x < feld; ++x) {
            if (!aussen[y * feld + x]) {
                ergebnis.setPixel(x, y, qRgb(0xfa, 0xfa, 0xf2));
            }
        }
    }
    p.drawImage(0, 0, bild);
    return ergebnis;
}

QImage sprachfensterBild() {
    const int feld = 34, rand = 14, brett = 8 * feld;
    QImage bild(brett + 2 * rand, brett + 2 * rand, QImage::Format_RGB32);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient holz(0, 0, bild.width(), bild.height());
    holz.setColorAt(0, QColor(0x6b, 0x3e, 0x1f));
    holz.setColorAt(1, QColor(0x3d, 0x22, 0x10));
    p.fillRect(bild.rect(), holz);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const bool hell = (r + c) % 2 == 0;
            p.fillRect(rand + c * feld, rand + r * feld, feld, feld,
                       hell ? QColor(0xf0, 0xd9, 0xb5) : QColor(0xb5, 0x88, 0x63));
        }
    }
    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(feld - 4);
    p.setFont(schrift);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            const char z = kStellung[r][c];
            if (z == '.')
                continue;
            const bool weiss = z >= 'A' && z <= 'Z';
            const QRectF f(rand + c * feld, rand + r * feld + 1, feld, feld);
            const char klein = static_cast<char>(z | 0x20);
            if (weiss) {
                p.drawImage(f.topLeft(), weisseFigur(figur(klein, false), schrift, feld));
            } else {
                p.setPen(QColor(0x18, 0x18, 0x18));
                p.drawText(f, Qt::AlignCenter, figur(klein, true));
            }
        }
    }
    p.end();
    return bild;
}

// The program's icon: a white knight on a corner of the board, in a rounded square.
QImage programmSymbol(int groesse) {
    QImage bild(groesse, groesse, QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal rand = groesse / 32.0;
    const QRectF flaeche(rand, rand, groesse - 2 * rand, groesse - 2 * rand);
    QPainterPath rahmen;
    rahmen.addRoundedRect(flaeche, groesse / 8.0, groesse / 8.0);
    p.setClipPath(rahmen);
    const qreal halb = flaeche.width() / 2;
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            p.fillRect(QRectF(flaeche.left() + c * halb, flaeche.top() + r * halb, halb, halb),
                       (r + c) % 2 == 0 ? QColor(0xf0, 0xd9, 0xb5) : QColor(0xb5, 0x88, 0x63));
        }
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(0x3d, 0x22, 0x10), qMax(1.0, groesse / 48.0)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(rahmen);
    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(groesse * 13 / 16);
    p.drawImage(0, 0, weisseFigur(figur('n', false), schrift, groesse));
    p.end();
    return bild;
}
}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: tavrel-draw-pictures <source folder>\n");
        return 2;
    }
    const QDir ziel(QString::fromLocal8Bit(argv[1]) + "/resources/pictures");
    if (!ziel.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(ziel.path()));
        return 1;
    }
    const QString datei = ziel.filePath("language-window.jpg");
    if (!sprachfensterBild().save(datei, "JPG", 88)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
        return 1;
    }
    std::printf("%s\n", qPrintable(datei));
    const QDir symbole(QString::fromLocal8Bit(argv[1]) + "/resources/icons");
    if (!symbole.mkpath(".")) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(symbole.path()));
        return 1;
    }
    for (int groesse : {32, 48, 64, 128, 256}) {
        const QString symbol = symbole.filePath(QString("tavrel-%1.png").arg(groesse));
        if (!programmSymbol(groesse).save(symbol, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(symbol));
            return 1;
        }
        std::printf("%s\n", qPrintable(symbol));
    }
    return EXIT_SUCCESS;
}
