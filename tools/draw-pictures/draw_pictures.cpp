// Draws the pictures that the windows show and writes them below resources/. Run by hand after a
// change; the pictures are committed:  tavrel-draw-pictures <source folder>

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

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
            // The solid glyph gives the silhouette, the outline glyph the drawing of a white piece.
            p.setPen(weiss ? QColor(0xfa, 0xfa, 0xf2) : QColor(0x18, 0x18, 0x18));
            p.drawText(f, Qt::AlignCenter, figur(klein, true));
            if (weiss) {
                p.setPen(QColor(0x20, 0x20, 0x20));
                p.drawText(f, Qt::AlignCenter, figur(klein, false));
            }
        }
    }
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
    return EXIT_SUCCESS;
}
