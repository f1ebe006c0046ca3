#include "ui/programm.h"

#include "ui/form_setzefiguren.h"
#include "ui/formbrett.h"
#include "ui/forminfo.h"
#include "ui/formmain.h"
#include "ui/frmlg.h"

Programm::Programm(const QStringList& argumente) {
    FrmLg = std::make_unique<TFrmLg>();
    FormBrett = std::make_unique<TFormBrett>();
    FormInfo = std::make_unique<TFormInfo>();
    Form_SetzeFiguren = std::make_unique<TForm_SetzeFiguren>();
    FormMain = std::make_unique<TFormMain>(FrmLg.get(), argumente);
}

Programm::~Programm() {
    FormMain.reset();
    Form_SetzeFiguren.reset();
    FormInfo.reset();
    FormBrett.reset();
    FrmLg.reset();
}
