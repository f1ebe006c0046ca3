#include "ui/formmain.h"

#include <QLabel>

#include "model/declsch.h"
#include "model/konfig.h"
#include "model/meldung.h"
#include "ui/frmlg.h"

TFormMain* FormMain = nullptr;

TFormMain::TFormMain(TFrmLg* sprachfenster, QWidget* eltern) : QMainWindow(eltern) {
    FormMain = this;
    setWindowTitle("Schach");
    m_spieler = new QLabel(this);
    m_spieler->setAlignment(Qt::AlignCenter);
    m_spieler->setTextFormat(Qt::PlainText);
    setCentralWidget(m_spieler);
    resize(341, 403);

    gv_cfg = gt_cfg_type{};
    if (!TTools::KonfigLesen() && !TTools::KonfigSchreiben()) {
        TraceEintrag("KonfigSchreiben: " + gv_cfg.Fehlermeldung);
    }
    sprachfenster->setHauptfenster(this);
    m_texteGeladen = sprachfenster->LadeTexte();
}

TFormMain::~TFormMain() {
    if (FormMain == this) {
        FormMain = nullptr;
    }
}

void TFormMain::TexteSetzen() {
    setWindowTitle(TFrmLg::Text(9531, "Tavrel") + " 3.49");
    m_spieler->setText(gv_cfg.NameMensch);
}

void TFormMain::FormShow() {
    TexteSetzen();
    show();
}
