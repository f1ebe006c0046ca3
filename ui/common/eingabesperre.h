#pragma once
// Holds back the person's input (mouse, keys, wheel) in every window of the application while
// it is on; timers and hand-offs go on.

#include <QObject>

class EingabeSperre : public QObject {
    Q_OBJECT
public:
    explicit EingabeSperre(QObject* eltern = nullptr) : QObject(eltern) {}
    ~EingabeSperre() override;

    void setAktiv(bool aktiv);
    bool Aktiv() const { return m_aktiv; }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    bool m_aktiv = false;
};
