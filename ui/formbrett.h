#pragma once
// Stand-in for the board window TFormBrett until the board window lands: it keeps the fields and
// operations that the main window uses, draws the position and the marks, and takes no clicks.

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

// A Delphi colour $BBGGRR.
inline QColor DelphiFarbe(uint32_t bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

struct BrettZugEintrag {
    int16_t Von = 0;
    int16_t Nach = 0;  // 0 ends the list
    uint16_t Status = 0;
    QColor Farbe;  // the to-square's colour before it was marked as a target
};

struct FeldMarke {
    int16_t Feld = 0;  // 0 = empty
    QColor Farbe;      // the colour to restore
};

// One of the two small last-move marks.
struct LetzterZugMarke {
    int Feld = 0;
    bool Sichtbar = false;
};

class TFormBrett : public QWidget {
    Q_OBJECT
public:
    explicit TFormBrett(QWidget* eltern = nullptr);
    ~TFormBrett() override;

    int SetzeFigurFeld = 0;
    int FeldStart = 0;
    bool PBrettMausAktiv = false;
    int ZugMensch = 0;
    QColor FarbeMarkierung = DelphiFarbe(0xBBFFBB);
    int SituationBalken = 0;
    // The person's choosable moves, ended by an entry whose Nach is 0. It holds every legal
    // move, however many.
    std::vector<BrettZugEintrag> ErlaubteZuege{BrettZugEintrag{}};
    FeldMarke MarkLetzterZugVon, MarkLetzterZugNach, MarkAuswahl, MarkComputerVon, MarkComputerNach,
        MarkSchach;
    LetzterZugMarke IM_MarkStart, IM_MarkEnde;
    bool ObenAmZug = false;  // shown by the turn stone

    void Koordinaten();
    void FigurenSetzen();
    void LetzterZugMarken(int von, int nach);
    void ZugAnzeigen(bool obenAmZug);
    void LetztenZugFaerben(int von, int nach, int ticks);
    void MarkierungenLoeschen();
    void FeldFaerben(int feld, const QColor& farbe, QColor& alt);
    void FarbenZurueck();
    void FigurenBilderLaden();
    // Places the window from the configuration and shows it.
    void FormShow();

    // The colour a square has now.
    QColor Feldfarbe(int feld) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    static QColor Grundfarbe(int feld);
    std::array<QColor, 120> m_farben;
    std::array<QPixmap, 12> m_bilder;  // white pawn .. king, then black
    bool m_bilderGeladen = false;
};

// The board window of the running program (none before it is created).
extern TFormBrett* FormBrett;
