#include "ui/help/forminfo.h"

#include "model/programmwerte.h"
#include "model/spieltypen.h"
#include "model/texte.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TFormInfo* FormInfo = nullptr;

TFormInfo::TFormInfo(QWidget* eltern) : QDialog(eltern) {
    FormInfo = this;
    setWindowTitle("Infobox");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    Lbl_TVR = new QLabel(this);
    QFont gross = Lbl_TVR->font();
    gross.setPointSize(20);
    gross.setBold(true);
    Lbl_TVR->setFont(gross);
    Lbl_TVR->setAlignment(Qt::AlignCenter);
    Image1 = new QLabel(this);
    Image1->setPixmap(QPixmap(":/pictures/language-window.jpg").scaledToWidth(240, Qt::SmoothTransformation));
    Image1->setAlignment(Qt::AlignCenter);

    auto* gruppe = new QGroupBox(this);
    auto* raster = new QGridLayout(gruppe);
    Lbl_Version = new QLabel(gruppe);
    L_Version = new QLabel(gruppe);
    Lbl_Datum = new QLabel(gruppe);
    L_Datum = new QLabel(gruppe);
    Lbl_Autor = new QLabel(gruppe);
    L_Autor = new QLabel("The Tavrel developers", gruppe);
    Lbl_Homepage = new QLabel(gruppe);
    Label6 = new QLabel(gruppe);
    Lbl_Email = new QLabel(gruppe);
    Label7 = new QLabel(gruppe);
    const QList<QPair<QLabel*, QLabel*>> paare = {{Lbl_Version, L_Version},
                                                  {Lbl_Datum, L_Datum},
                                                  {Lbl_Autor, L_Autor},
                                                  {Lbl_Homepage, Label6},
                                                  {Lbl_Email, Label7}};
    for (int i = 0; i < paare.size(); ++i) {
        raster->addWidget(paare[i].first, i, 0);
        raster->addWidget(paare[i].second, i, 1);
    }
    LblMerci = new QLabel("Merci pour la traduction française !", this);
    LblMerci->setAlignment(Qt::AlignCenter);
    Button1 = new QPushButton("ok", this);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(Lbl_TVR);
    spalte->addWidget(Image1);
    spalte->addWidget(gruppe);
    spalte->addWidget(LblMerci);
    spalte->addWidget(Button1, 0, Qt::AlignHCenter);
    spalte->setSizeConstraint(QLayout::SetFixedSize);
}

TFormInfo::~TFormInfo() {
    if (FormInfo == this) {
        FormInfo = nullptr;
    }
}

void TFormInfo::FormShow() {
    Lbl_TVR->setText(TFrmLgTexte::Text(9531, "Tavrel"));
    Lbl_Version->setText(TFrmLgTexte::Text(9400, "Version"));
    Lbl_Autor->setText(TFrmLgTexte::Text(9401, "Autor"));
    Lbl_Datum->setText(TFrmLgTexte::Text(9402, "Datum"));
    Lbl_Homepage->setText(TFrmLgTexte::Text(9403, "Homepage"));
    Lbl_Email->setText(TFrmLgTexte::Text(9404, "EMail"));
    L_Version->setText("3.49");
    L_Datum->setText("26.12.2016");
    // The product has no web site and no contact address: those rows stay hidden.
    for (QLabel* l : {Lbl_Homepage, Label6, Lbl_Email, Label7}) {
        l->setVisible(false);
    }
    LblMerci->setVisible(gv_cfg.Sprache == "French");
}

void TFormInfo::showEvent(QShowEvent* ereignis) {
    FormShow();
    QDialog::showEvent(ereignis);
}
