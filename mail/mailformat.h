#pragma once
// The correspondence protocol's subjects: the subject keys, the game identity and sequence
// fields, the readers a receiver uses and the note that stands in for an empty body.

#include <QRandomGenerator>
#include <QString>

// Kinds of game mail, as the window stores them in Ergebnisart (0: a poll found nothing).
enum MailArt {
    MailKeine = 0,
    MailEinladung = 1,
    MailAnnahme = 2,
    MailAbsage = 3,
    MailSchluss = 4,
    MailNachricht = 5,
    MailZug = 6,
    MailVorschlag = 7,
};

// Subject keys (without the identity and sequence part).
QString invitationKey(const QString& name, bool inviterWhite);
QString acceptanceKey(const QString& name);
QString refusalKey(const QString& name);
QString closeKey();
QString messageKey();
QString moveKey(int back, bool senderWhite);
QString proposalKey();

// The complete subject: the key, "GUID=", the identity, "::", "Seq=", the number, "::".
QString mailSubject(const QString& key, int guid, int seq);

// Every field is read at its fixed place: the key right behind the first "TVR::", the colour
// mark and the Name= or Back= field right behind the key, the identity and the Seq as the last
// two fields, so that no text of a name can stand in for them.
// The game identity of the subject, and its Seq (-1 when missing). Never fails: a field that
// cannot be read counts as missing (identity 0, Seq -1).
int LeseGuidSeq(const QString& betreff, int& seq);
// name := the text behind "Name=" up to the next "::" (empty without one); without a Name=
// field the name stays and the result is false.
bool LeseName(const QString& betreff, QString& name);
// The Back count of a move subject; 0 when missing or unreadable.
int readBackCount(const QString& betreff);
// True for a game mail: "TVR::" and a readable Seq and identity above 0.
bool isGameMailSubject(const QString& betreff);
// The kind that a side in a game takes from the key of the subject, or MailKeine; a side
// without a game takes only an invitation (MailEinladung).
MailArt subjectKind(const QString& betreff, bool inGame);
// "White::" right behind the key of an invitation or a move: the sender has white, so the
// receiver has black.
bool receiverHasWhite(const QString& betreff);

// Back = Round((h_r - h + 1) / 2), halves to the even neighbour: h_r the half-moves on the
// board when the opponent's move was last replayed, h the half-moves after the new move.
int backCount(int halbzuegeEmpfang, int halbzuege);

// The note that replaces an empty body: text 4540, " 3.49 ", the web page of the language
// ("German" gets the German page), a carriage return and the mail's complete subject.
QString emptyBodyNote(const QString& subject, const QString& sprache);
// The product has no web site: the note names none.
inline constexpr char gc_WebseiteDeutsch[] = "";
inline constexpr char gc_WebseiteEnglisch[] = "";

// The copy list of a closing mail: the memo text when the key is a close key and the trimmed
// text is not empty and holds "@" and "."; empty otherwise.
QString closingCopyList(const QString& key, const QString& memoCC);

// A new game identity: 1 plus a uniform draw from 0 to 2147483645.
int drawGameIdentity(QRandomGenerator* zufall = QRandomGenerator::global());
