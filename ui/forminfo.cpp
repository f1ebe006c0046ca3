#include "ui/forminfo.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

TFormInfo* FormInfo = nullptr;

TFormInfo::TFormInfo(QWidget* eltern) : QDialog(eltern) {
    FormInfo = this;
    setWindowTitle("Info");
    auto* name = new QLabel("Tavrel 3.49", this);
    name->setAlignment(Qt::AlignCenter);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(name);
    spalte->addWidget(knoepfe);
}

TFormInfo::~TFormInfo() {
    if (FormInfo == this) {
        FormInfo = nullptr;
    }
}
