#include "ui/mainwindow/werkzeugsymbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {
constexpr int Groesse = 22;

// A triangle pointing left or right with its tip at x.
void dreieck(QPainter& p, double spitze, bool rechts, const QColor& farbe) {
    const double basis = rechts ? spitze - 8 : spitze + 8;
    QPainterPath pfad;
    pfad.moveTo(spitze, 11);
    pfad.lineTo(basis, 4);
    pfad.lineTo(basis, 18);
    pfad.closeSubpath();
    p.fillPath(pfad, farbe);
}

void balken(QPainter& p, double x, const QColor& farbe) {
    p.fillRect(QRectF(x, 4, 2.5, 14), farbe);
}

void zeichne(QPainter& p, Werkzeugsymbol symbol) {
    const QColor gruen(30, 140, 60);
    const QColor blau(30, 80, 170);
    const QColor dunkel(50, 50, 50);
    switch (symbol) {
        case Werkzeugsymbol::Start: {
            // A pawn.
            p.setBrush(dunkel);
            p.setPen(Qt::NoPen);
            p.drawEllipse(QRectF(8, 2, 6, 6));
            QPainterPath koerper;
            koerper.moveTo(9, 8);
            koerper.lineTo(13, 8);
            koerper.lineTo(16, 17);
            koerper.lineTo(6, 17);
            koerper.closeSubpath();
            p.fillPath(koerper, dunkel);
            p.fillRect(QRectF(4, 17, 14, 3), dunkel);
            break;
        }
        case Werkzeugsymbol::LadenSchnell:
        case Werkzeugsymbol::SpeichernSchnell: {
            // A folder with an arrow out of it or into it.
            p.setPen(QPen(QColor(150, 110, 20), 1));
            p.setBrush(QColor(240, 200, 80));
            p.drawRect(QRectF(2.5, 9.5, 17, 10));
            p.drawRect(QRectF(2.5, 7.5, 6, 2));
            const bool laden = symbol == Werkzeugsymbol::LadenSchnell;
            p.setPen(QPen(laden ? gruen : blau, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(14, 2), QPointF(14, 9));
            const double spitze = laden ? 2 : 10;
            const double seite = laden ? 5 : 7;
            p.drawLine(QPointF(14, spitze), QPointF(11, seite));
            p.drawLine(QPointF(14, spitze), QPointF(17, seite));
            break;
        }
        case Werkzeugsymbol::Vorschlag: {
            // A light bulb.
            p.setPen(QPen(QColor(160, 120, 0), 1));
            p.setBrush(QColor(255, 220, 60));
            p.drawEllipse(QRectF(5.5, 2.5, 11, 11));
            p.fillRect(QRectF(8, 13, 6, 3), QColor(255, 220, 60));
            p.fillRect(QRectF(8, 16.5, 6, 3), QColor(120, 120, 120));
            break;
        }
        case Werkzeugsymbol::Remis: {
            QFont schrift = p.font();
            schrift.setPixelSize(13);
            schrift.setBold(true);
            p.setFont(schrift);
            p.setPen(dunkel);
            p.drawText(QRectF(0, 0, Groesse, Groesse), Qt::AlignCenter, QStringLiteral("½"));
            break;
        }
        case Werkzeugsymbol::Anfang:
            balken(p, 3, blau);
            dreieck(p, 6, false, blau);
            dreieck(p, 12, false, blau);
            break;
        case Werkzeugsymbol::ZugZurueck:
            dreieck(p, 7, false, blau);
            break;
        case Werkzeugsymbol::Stop:
            p.setPen(QPen(QColor(120, 0, 0), 1));
            p.setBrush(QColor(210, 30, 30));
            p.drawRoundedRect(QRectF(4.5, 4.5, 13, 13), 2, 2);
            break;
        case Werkzeugsymbol::ZugVor:
            dreieck(p, 15, true, blau);
            break;
        case Werkzeugsymbol::Ende:
            dreieck(p, 10, true, blau);
            dreieck(p, 16, true, blau);
            balken(p, 16.5, blau);
            break;
        case Werkzeugsymbol::Info: {
            p.setPen(Qt::NoPen);
            p.setBrush(blau);
            p.drawEllipse(QRectF(2, 2, 18, 18));
            QFont schrift = p.font();
            schrift.setPixelSize(14);
            schrift.setBold(true);
            schrift.setItalic(true);
            p.setFont(schrift);
            p.setPen(Qt::white);
            p.drawText(QRectF(2, 2, 18, 18), Qt::AlignCenter, QStringLiteral("i"));
            break;
        }
    }
}
}  // namespace

QIcon WerkzeugIcon(Werkzeugsymbol symbol) {
    QPixmap bild(Groesse, Groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    zeichne(maler, symbol);
    maler.end();
    return QIcon(bild);
}
