#include "geometrie_pruefung.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>

namespace {

QString name(const QWidget* w) {
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        text = l->text();
    } else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        text = b->text();
    } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        text = e->text();
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        text = g->title();
    }
    return QString::fromLatin1(w->metaObject()->className()) + " \"" + text.left(40) + "\" at " +
           QString("%1,%2 %3x%4").arg(w->x()).arg(w->y()).arg(w->width()).arg(w->height());
}

// Qt's own parts of composite widgets (scroll bars, viewports, extension buttons) are laid out
// by Qt; the check looks at the widgets the program places.
bool eigenes(const QWidget* w) {
    if (w->objectName().startsWith("qt_")) {
        return false;
    }
    for (const QObject* p = w->parent(); p != nullptr && !static_cast<const QWidget*>(p)->isWindow();
         p = p->parent()) {
        if (qobject_cast<const QAbstractScrollArea*>(p) != nullptr) {
            return false;
        }
    }
    return true;
}

// The width the widget needs for its text, 0 when it shows none.
int noetigeBreite(const QWidget* w, int& vorhanden) {
    vorhanden = w->width();
    if (const auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty() || l->wordWrap() || !l->pixmap().isNull()) {
            return 0;
        }
        vorhanden = l->contentsRect().width() - 2 * l->margin() - std::max(l->indent(), 0);
        return TextBreite(l, l->textFormat() == Qt::RichText ? QString() : l->text());
    }
    if (const auto* t = qobject_cast<const QToolButton*>(w)) {
        if (t->toolButtonStyle() == Qt::ToolButtonIconOnly || t->text().isEmpty()) {
            return 0;
        }
    }
    if (const auto* c = qobject_cast<const QCheckBox*>(w)) {
        // Qt's size hint of a check box is its text's width from the font metrics and the
        // indicator before it.
        return c->text().isEmpty() ? 0 : c->sizeHint().width();
    }
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) {
        // The text, the icon before it and a little room inside the button's frame.
        if (b->text().isEmpty()) {
            return 0;
        }
        const int bild = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return TextBreite(b, b->text()) + bild + 2 * 2;
    }
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
        const QMargins rand = e->textMargins();
        vorhanden = e->width() - rand.left() - rand.right() - 2 * 2 - (e->hasFrame() ? 2 * 2 : 0);
        return TextBreite(e, e->text());
    }
    if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
        return g->title().isEmpty() ? 0 : TextBreite(g, g->title()) + 16;
    }
    return 0;
}

}  // namespace

int TextBreite(const QWidget* w, const QString& text) {
    const QFontMetrics fm(w->font());
    int breite = 0;
    QString sauber = text;
    sauber.remove('&');
    for (const QString& zeile : sauber.split('\n')) {
        breite = std::max(breite, fm.horizontalAdvance(zeile));
    }
    return breite;
}

QStringList GeometrieFehler(const QWidget* fenster) {
    QStringList fehler;
    const QRect innen = fenster->rect();
    std::vector<const QWidget*> sichtbar;
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(fenster) || !eigenes(w)) {
            continue;
        }
        sichtbar.push_back(w);
        const QRect imFenster(w->mapTo(fenster, QPoint(0, 0)), w->size());
        if (!innen.contains(imFenster)) {
            fehler << name(w) + " lies outside its window " +
                          QString("%1x%2").arg(innen.width()).arg(innen.height());
        }
        int vorhanden = 0;
        const int noetig = noetigeBreite(w, vorhanden);
        if (noetig > vorhanden) {
            fehler << name(w) + QString(" cuts its text: needs %1, has %2").arg(noetig).arg(vorhanden);
        }
        if (const auto* leiste = qobject_cast<const QMenuBar*>(w)) {
            // The menu bar hides what does not fit behind its extension button.
            const auto* mehr = leiste->findChild<QWidget*>("qt_menubar_ext_button");
            if (mehr != nullptr && mehr->isVisibleTo(fenster)) {
                fehler << name(w) + " does not show all its menus";
            }
        }
    }
    for (size_t i = 0; i < sichtbar.size(); ++i) {
        for (size_t j = i + 1; j < sichtbar.size(); ++j) {
            const QWidget* a = sichtbar[i];
            const QWidget* b = sichtbar[j];
            if (a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry())) {
                fehler << name(a) + " overlaps " + name(b);
            }
        }
    }
    if (fenster->isWindow() && !fenster->windowTitle().isEmpty()) {
        // The title bar shows the caption beside its icon and buttons.
        const int noetig = TextBreite(fenster, fenster->windowTitle()) + 64;
        if (fenster->width() < noetig) {
            fehler << QString("window \"%1\" is %2 wide, its caption needs %3")
                          .arg(fenster->windowTitle())
                          .arg(fenster->width())
                          .arg(noetig);
        }
    }
    return fehler;
}

void Bildschirmfoto(QWidget* fenster, const QString& name) {
    QString ordner = qEnvironmentVariable("TAVREL_SCREENSHOTS");
    if (ordner.isEmpty()) {
        ordner = QStringLiteral(TAVREL_TEST_OUTPUT);
    }
    QDir().mkpath(ordner);
    fenster->grab().save(QDir(ordner).filePath(name + ".png"));
}
