#pragma once
// Stand-in for the info box TFormInfo until the info box lands: the program's name and version.

#include <QDialog>

class TFormInfo : public QDialog {
    Q_OBJECT
public:
    explicit TFormInfo(QWidget* eltern = nullptr);
    ~TFormInfo() override;
};

// The info box of the running program (none before it is created).
extern TFormInfo* FormInfo;
