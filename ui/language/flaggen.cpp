#include "ui/language/flaggen.h"

#include <QPainter>

namespace {
void deutsch(QPainter& p, int b, int h) {
    p.fillRect(0, 0, b, h / 3, QColor(0x00, 0x00, 0x00));
    p.fillRect(0, h / 3, b, h - 2 * (h / 3), QColor(0xdd, 0x00, 0x00));
    p.fillRect(0, h - h / 3, b, h / 3, QColor(0xff, 0xce, 0x00));
}

void franzoesisch(QPainter& p, int b, int h) {
    p.fillRect(0, 0, b / 3, h, QColor(0x00, 0x23, 0x95));
    p.fillRect(b / 3, 0, b - 2 * (b / 3), h, QColor(0xff, 0xff, 0xff));
    p.fillRect(b - b / 3, 0, b / 3, h, QColor(0xed, 0x29, 0x39));
}

// The Union Flag in its plain form: blue field, white and red diagonals, the cross on top.
void englisch(QPainter& p, int b, int h) {
    const QColor blau(0x01, 0x21, 0x69), rot(0xc8, 0x10, 0x2e);
    p.fillRect(0, 0, b, h, blau);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal d = h / 5.0;
    p.setPen(QPen(Qt::white, d));
    p.drawLine(QPointF(0, 0), QPointF(b, h));
    p.drawLine(QPointF(0, h), QPointF(b, 0));
    p.setPen(QPen(rot, d / 3));
    p.drawLine(QPointF(0, 0), QPointF(b, h));
    p.drawLine(QPointF(0, h), QPointF(b, 0));
    p.setRenderHint(QPainter::Antialiasing, false);
    const qreal kreuz = h / 3.0;
    p.fillRect(QRectF(0, (h - kreuz) / 2, b, kreuz), Qt::white);
    p.fillRect(QRectF((b - kreuz) / 2, 0, kreuz, h), Qt::white);
    const qreal balken = h / 5.0;
    p.fillRect(QRectF(0, (h - balken) / 2, b, balken), rot);
    p.fillRect(QRectF((b - balken) / 2, 0, balken, h), rot);
}
}  // namespace

QPixmap Flagge(const QString& sprache, QSize groesse) {
    if (sprache != "German" && sprache != "English" && sprache != "French") {
        return QPixmap();
    }
    QPixmap bild(groesse);
    QPainter p(&bild);
    const int b = groesse.width(), h = groesse.height();
    if (sprache == "German") {
        deutsch(p, b, h);
    } else if (sprache == "French") {
        franzoesisch(p, b, h);
    } else {
        englisch(p, b, h);
    }
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(0, 0, b - 1, h - 1);
    return bild;
}
