#pragma once
// The fixed-phrase dictionary (frmDic, "固定語句辞書"): the 200 phrases, 20
// to a page in two columns, to pick one, register, change, insert and
// delete; and a view of the external characters (外字), 64 to a page, by
// group: the three external-character fonts of the settings and the shop's
// own font from F040. The phrases are saved when the dialog closes after a
// change, however it closes.

#include "catalog/phrase_list.h"
#include "core/app_settings.h"
#include "core/messages.h"
#include "core/settings_store.h"

#include <QDialog>
#include <QList>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace yk::ui {

class GlyphCell;
class SlotCell;

class PhraseDictionaryDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { Phrases = 0, ExternalCharacters = 1 };

    PhraseDictionaryDialog(catalog::PhraseList &phrases, const QString &path,
        const core::AppSettings &appSettings, core::Messages &messages,
        core::SettingsStore *settings, QWidget *parent = nullptr);

    // Setmode: 0 the phrases, 1 the external characters.
    void setMode(int mode);
    int mode() const { return mode_; }
    int page() const { return page_; }
    int selected() const { return selected_; }
    // The text to paste: the chosen phrase or external character, "" when
    // cancelled.
    const QString &result() const { return result_; }

    // The Shift-JIS code of a position of the chosen group.
    unsigned codeAt(int position) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void done(int r) override;

private:
    struct Group {
        QString face;
        unsigned firstCode;
    };
    int lastPage() const { return mode_ == Phrases ? 9 : 2; }
    void showPage(int page);
    void draw();
    void drawPhrases();
    void drawCharacters();
    void updateButtons();
    void selectPhrase(int cell);
    void selectCharacter(int cell);
    void showPreview();
    void choose();
    void registerNew();
    void change();
    void remove();
    void insert();
    bool ask(const QString &text);

    catalog::PhraseList &phrases_;
    QString path_;
    core::Messages &messages_;
    core::SettingsStore *settings_;
    QList<Group> groups_;
    int mode_ = Phrases;
    int page_ = 0;
    int selected_ = -1;
    bool changed_ = false;
    QString result_;

    QList<SlotCell *> phraseCells_;
    QList<GlyphCell *> characterCells_;
    QWidget *phrasePage_ = nullptr;
    QWidget *characterPage_ = nullptr;
    GlyphCell *preview_ = nullptr;
    QLabel *code_ = nullptr;
    QLabel *pageLabel_ = nullptr;
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *switch_ = nullptr;
    QFrame *phraseFrame_ = nullptr;
    QFrame *groupFrame_ = nullptr;
    QList<QRadioButton *> groupOptions_;
    QPushButton *new_ = nullptr;
    QPushButton *change_ = nullptr;
    QPushButton *insert_ = nullptr;
    QPushButton *delete_ = nullptr;
};

// "辞書": the dictionary in the phrase view at its place ("KDIC"); the text
// to paste, "" when cancelled.
QString pickPhrase(QWidget *parent, catalog::PhraseList &phrases, const QString &path,
    const core::AppSettings &appSettings, core::Messages &messages, core::SettingsStore *settings);

} // namespace yk::ui
