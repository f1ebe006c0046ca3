#pragma once
// The info box TFormInfo: the program's version, date, homepage and contact links.

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class TFormInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* eltern = nullptr);
    ~TFormInfo() override;

    void FormShow();
    QLabel* Lbl_TVR;
    QLabel* Image1;
    QLabel* Lbl_Version;
    QLabel* L_Version;
    QLabel* Lbl_Datum;
    QLabel* L_Datum;
    QLabel* Lbl_Autor;
    QLabel* L_Autor;
    QLabel* Lbl_Homepage;
    QLabel* Label6;
    QLabel* Lbl_Email;
    QLabel* Label7;
    QLabel* LblMerci;
    QPushButton* Button1;

protected:
    void showEvent(QShowEvent* ereignis) override;
};

// The info box of the running program (none before it is created).
extern TFormInfo* FormInfo;
