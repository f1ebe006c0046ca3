#pragma once
// Answers for the dialogs of a test: the game records' dialogs through the answerer of
// ui/records/dialogzeigen.h, other modal dialogs once they are shown, file dialogs from a list.

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

#include "ui/common/dateidialog.h"
#include "ui/records/dialogzeigen.h"

namespace dialog_test {

// From now on every dialog of class T shown through ModalZeigen is handed to antwort (which
// closes it); any other is cancelled. The returned count tells how many were answered.
template <class T>
std::shared_ptr<int> beantworte(std::function<void(T&)> antwort) {
    auto zahl = std::make_shared<int>(0);
    setDialogBeantworter([antwort, zahl](QDialog& d) {
        if (auto* t = qobject_cast<T*>(&d)) {
            ++*zahl;
            antwort(*t);
        } else {
            d.reject();
        }
        return d.result();
    });
    return zahl;
}

// Cancels every dialog shown through ModalZeigen (the fixtures' answer).
inline void alleAbbrechen() {
    setDialogBeantworter([](QDialog& d) {
        d.reject();
        return d.result();
    });
}

// Calls antwort with the next modal dialog of class T once it is shown by exec().
template <class T>
void beantworteSpaeter(std::function<void(T&)> antwort) {
    auto* uhr = new QTimer;
    uhr->setInterval(5);
    auto runden = std::make_shared<int>(0);
    QObject::connect(uhr, &QTimer::timeout, [uhr, antwort, runden] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (dialog != nullptr) {
            antwort(*dialog);
        }
        if (dialog != nullptr || ++*runden > 4000) {
            uhr->stop();
            uhr->deleteLater();
        }
    });
    uhr->start();
}

// Answers every file dialog with the next path of the list; an empty path or an empty list
// cancels. Keeps the requests.
class DateiAntwort : public DateiDialog {
public:
    DateiAntwort() { setDateiDialog(this); }
    ~DateiAntwort() override { setDateiDialog(nullptr); }
    bool Waehle(const DateiDialogAuftrag& auftrag, QString& pfad) override {
        auftraege << auftrag;
        if (antworten.isEmpty()) {
            return false;
        }
        pfad = antworten.takeFirst();
        return !pfad.isEmpty();
    }
    QStringList antworten;
    QList<DateiDialogAuftrag> auftraege;
};

}  // namespace dialog_test
