#include "ui/board/form_wandlung.h"

#include <QFontMetrics>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <algorithm>

#include "model/spielstand.h"
#include "model/spieltypen.h"
#include "model/texte.h"
#include "ui/board/figuren.h"

namespace {
// Room in the title bar beside the caption: the window menu's icon and the frame.
constexpr int TitelRand = 64;

QToolButton* knopf(QWidget* eltern, int top) {
    auto* b = new QToolButton(eltern);
    b->setGeometry(24, top, 75, 73);
    b->setIconSize(QSize(64, 64));
    b->setAutoRaise(false);
    return b;
}
}  // namespace

TForm_Wandlung::TForm_Wandlung(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setModal(true);
    setWindowTitle(TFrmLgTexte::Text(9604, "Bauernwandlung"));
    setFixedSize(124, 330);
    BB_ws_Dame = knopf(this, 8);
    BB_WS_Turm = knopf(this, 88);
    BB_WS_Laeufer = knopf(this, 168);
    BB_WS_Pferd = knopf(this, 248);
    BB_sw_Dame = knopf(this, 8);
    BB_sw_Turm = knopf(this, 88);
    BB_sw_Laeufer = knopf(this, 168);
    BB_sw_Pferd = knopf(this, 248);
    const std::pair<QToolButton*, int> wahl[] = {
        {BB_ws_Dame, DAME}, {BB_WS_Turm, TURM}, {BB_WS_Laeufer, LAEUFER}, {BB_WS_Pferd, SPRINGER},
        {BB_sw_Dame, DAME}, {BB_sw_Turm, TURM}, {BB_sw_Laeufer, LAEUFER}, {BB_sw_Pferd, SPRINGER},
    };
    for (const auto& [b, figur] : wahl) {
        connect(b, &QToolButton::clicked, this, [this, figur = figur] { Waehle(figur); });
    }
}

void TForm_Wandlung::FormShow() {
    // Wide enough for its caption beside the title bar's own parts; the buttons stay centred.
    setWindowTitle(TFrmLgTexte::Text(9604, "Bauernwandlung"));
    const int breite = std::max(124, QFontMetrics(font()).horizontalAdvance(windowTitle()) + TitelRand);
    setFixedSize(breite, 330);
    for (QToolButton* b : {BB_ws_Dame, BB_WS_Turm, BB_WS_Laeufer, BB_WS_Pferd, BB_sw_Dame, BB_sw_Turm,
                           BB_sw_Laeufer, BB_sw_Pferd}) {
        b->move((breite - b->width()) / 2, b->y());
    }
    const std::pair<QToolButton*, const char*> bilder[] = {
        {BB_ws_Dame, "DameWS"},       {BB_WS_Turm, "TurmWS"},   {BB_WS_Laeufer, "LaeuferWS"},
        {BB_WS_Pferd, "PferdWS"},     {BB_sw_Dame, "DameSW"},   {BB_sw_Turm, "TurmSW"},
        {BB_sw_Laeufer, "LaeuferSW"}, {BB_sw_Pferd, "PferdSW"},
    };
    for (const auto& [b, name] : bilder) {
        QImage bild;
        TTools::LoadFigurBitmapFromResource(bild, QString::fromLatin1(name));
        b->setIcon(bild.isNull() ? QIcon() : QIcon(QPixmap::fromImage(bild)));
        // Every piece can be chosen, however many of its kind the side has.
        b->setEnabled(true);
    }
    const bool weiss = ObenAmZug != gv_mensch_hat_weiss;
    for (QToolButton* b : {BB_ws_Dame, BB_WS_Turm, BB_WS_Laeufer, BB_WS_Pferd}) {
        b->setVisible(weiss);
    }
    for (QToolButton* b : {BB_sw_Dame, BB_sw_Turm, BB_sw_Laeufer, BB_sw_Pferd}) {
        b->setVisible(!weiss);
    }
}

int TForm_Wandlung::Ausfuehren() {
    FormShow();
    return exec();
}

void TForm_Wandlung::Waehle(int figur) {
    GewaehlteFigur = figur;
    accept();
}
