#pragma once
// The front-inscription catalogue: the inscriptions (表書, OMOTE.SDT, 1000
// slots, 20 to a page) and the sentences (文章, BUNS.SDT, 100 slots, 10 to a
// page) the operator picks the sheet's inscription from.
//
// Both files: Shift-JIS, CR LF, no header; one text per line in the line
// encoding of multi-line texts (a line break is a TAB; enclosing double
// quotes are removed on reading), an empty slot as an empty line. A file
// holds the first count slots of its list.

#include "catalog/slot_list.h"

#include <QString>

namespace yk::catalog {

enum class InscriptionKind { Inscription, Sentence };

// "表書" or "文章": part of the dialogs' titles and messages.
QString kindName(InscriptionKind kind);

class InscriptionLists {
public:
    static inline const QString kInscriptionFile = QStringLiteral("OMOTE.SDT");
    static inline const QString kSentenceFile = QStringLiteral("BUNS.SDT");

    SlotList &list(InscriptionKind kind)
    {
        return kind == InscriptionKind::Inscription ? inscriptions_ : sentences_;
    }
    const SlotList &list(InscriptionKind kind) const
    {
        return kind == InscriptionKind::Inscription ? inscriptions_ : sentences_;
    }

    // Reads both files from the data folder. A missing file leaves its list
    // empty; lines beyond a list's capacity are not read. No message.
    void load(const QString &dataFolder);
    // Recounts both lists and writes both files, each atomically. False with
    // the name of the file that failed (and why) when one could not be
    // written; its old file stays whole.
    bool save(const QString &dataFolder, QString *failedFile = nullptr, QString *error = nullptr);

    // True once load() ran (yuikaza-render never reads the lists).
    bool loaded() const { return loaded_; }

private:
    SlotList inscriptions_ {1000, 20};
    SlotList sentences_ {100, 10};
    bool loaded_ = false;
};

} // namespace yk::catalog
