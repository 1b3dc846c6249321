#pragma once

#include "views/board/BoardLayout.h"
#include "views/board/GallowsClip.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Scheduler;

// What the board of a game screen shows: the word row, the keyboard, the gallows
// and the three labels. The round (GameScreenBase) drives it; the look
// (GameBoard.qml) only draws it, where the screen's BoardLayout says, and reports
// taps. It needs no window, so tests play whole rounds on it and read what it shows.
class GameBoard : public QObject
{
    Q_OBJECT
    // The look is the QML type GameBoard; this is what it draws.
    QML_NAMED_ELEMENT(GameBoardModel)
    QML_UNCREATABLE("Owned by a game screen")
    Q_PROPERTY(GallowsClip *gallows READ gallows CONSTANT)
    Q_PROPERTY(QStringList slotTexts READ slotTexts NOTIFY slotsChanged)
    Q_PROPERTY(QList<bool> slotShown READ slotShown NOTIFY slotsChanged)
    // The letters the player did not find, shown only by the reveal of a lost word.
    Q_PROPERTY(QList<bool> slotMissed READ slotMissed NOTIFY slotsChanged)
    Q_PROPERTY(int dashCount READ dashCount NOTIFY slotsChanged)
    Q_PROPERTY(QStringList keyLetters READ keyLetters CONSTANT)
    Q_PROPERTY(QStringList keyPictures READ keyPictures CONSTANT)
    Q_PROPERTY(QList<bool> keyShown READ keyShown NOTIFY keysChanged)
    Q_PROPERTY(bool anyKeyShown READ anyKeyShown NOTIFY keysChanged)
    Q_PROPERTY(bool gallowsShown READ gallowsShown NOTIFY gallowsStageChanged)
    Q_PROPERTY(int gallowsStage READ gallowsStage NOTIFY gallowsStageChanged)
    Q_PROPERTY(QString categoryText READ categoryText WRITE setCategoryText NOTIFY categoryTextChanged)
    Q_PROPERTY(QString roundText READ roundText WRITE setRoundText NOTIFY roundTextChanged)
    Q_PROPERTY(QString recordText READ recordText WRITE setRecordText NOTIFY recordTextChanged)
    // For screen readers: the word as far as it is found, a letter still hidden read as "strek"
    // ("H strek strek D": an underscore is read out as its name), and the count ("3 av 10 feil").
    Q_PROPERTY(QString wordRowText READ wordRowText NOTIFY slotsChanged)
    Q_PROPERTY(QString wrongCountText READ wrongCountText NOTIFY gallowsStageChanged)
    // The whole board in one text, for the summary key and the summary in the reading order:
    // the labels, the word with its length, the wrong letters and their count.
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY summaryTextChanged)
    // What a screen reader is told after each press or deal: the word row and the count, the
    // length of a word as it is dealt (with the labels as the screen comes), the whole word
    // once it is lost ("Ordet var KATT"), and a solved word once. It changes once per press
    // (announce()), not at every slot the press uncovers.
    Q_PROPERTY(QString spokenState READ spokenState NOTIFY spokenStateChanged)
    // The last news for the control the press or deal gave the focus to (its description),
    // empty when the announcer told it and once the focus has moved on (forgetFocusNews()).
    Q_PROPERTY(QString focusNews READ focusNews NOTIFY focusNewsChanged)
public:
    static constexpr int keyCount = BoardLayout::keyCount;
    static constexpr int slotCount = 11; // one more than the longest word ever dealt
    static constexpr int lastStage = 10; // the tenth wrong letter loses the word

    // How the news of a press or a deal reaches a screen reader: with the control that has the
    // focus as the screen comes, said once after that control's name; or by the announcer,
    // wherever the focus is. A board whose look hands the focus on during the change (a
    // pressed key that had it goes, the reveal takes the last key) tells it with the focus.
    enum class Heard { WithFocus, ByAnnouncer };

    // The letters of the keyboard in its order (A … Z, Å, Æ, Ø) and their pictures.
    static const QStringList &letters();
    static QString pictureOf(const QString &letter);
    // The clip's frame that shows stage k: a still for 0, the segment's start otherwise.
    static int stageStartFrame(int stage);

    explicit GameBoard(Scheduler &scheduler, QObject *parent = nullptr);

    GallowsClip *gallows() { return &m_gallows; }

    // --- What the round changes ---------------------------------------------------
    // One dash per letter and the slots wort1…wort11 filled with the letters (as dealt,
    // lower case) and all hidden. Keys and gallows are not touched.
    void buildWordRow(const QStringList &letters);
    // Shows slot n, from 1 to 11.
    void showSlot(int n);
    // Replaces the text of wort1 by its upper-case form.
    void upperCaseFirstSlot();
    // Stage 0 holds the empty gallows of a fresh word; stage k > 0 plays the part added by
    // the k-th wrong letter and holds it.
    void showGallowsStage(int stage);
    // Hides the key of the letter ("A" … "Z", "Å", "Æ", "Ø").
    void hideKey(const QString &letter);
    // All slots hidden, all 29 keys shown, gallows stage 0.
    void resetForNextWord();
    // All 29 keys hidden and all 11 slots shown.
    void reveal();
    // The screen was left: whatever still moves on the board holds where it is.
    void stopAnimations();
    // A press or a deal has made all its changes: what the board now says is told at once.
    void announce(Heard heard);
    // A key pressed again for the same word: told, since nothing on the board changes.
    void tellAlreadyTried(const QString &letter);

    QStringList slotTexts() const { return m_slotTexts; }
    QList<bool> slotShown() const { return m_slotShown; }
    QList<bool> slotMissed() const { return m_slotMissed; }
    int dashCount() const { return m_dashCount; }
    QStringList keyLetters() const { return letters(); }
    QStringList keyPictures() const;
    QList<bool> keyShown() const { return m_keyShown; }
    bool isKeyShown(const QString &letter) const;
    bool anyKeyShown() const { return m_keyShown.contains(true); }
    bool gallowsShown() const { return m_gallowsShown; }
    int gallowsStage() const { return m_gallowsStage; }

    QString categoryText() const { return m_categoryText; }
    QString roundText() const { return m_roundText; }
    QString recordText() const { return m_recordText; }
    void setCategoryText(const QString &text);
    void setRoundText(const QString &text);
    void setRecordText(const QString &text);

    QString wordRowText() const;
    QString wrongCountText() const;
    QString summaryText() const;
    QString spokenState() const { return m_spokenState; }
    QString focusNews() const { return m_focusNews; }
    // The letters tried for this word that are not in it, in the keyboard's order.
    QStringList wrongLetters() const;

    // The focus has left the control that carried the news: it is not told there again.
    Q_INVOKABLE void forgetFocusNews();
    // The look moved the focus because a key went: the news of this change goes with it.
    Q_INVOKABLE void focusHandedOn() { m_focusHandedOn = true; }
    // The summary key (F1, or "?"): the summary is told wherever the focus is. Answers
    // whether the key was the summary key.
    Q_INVOKABLE bool answerSummaryKey(int key, const QString &text, int modifiers = 0);

    // The keyboard as a grid for the arrow keys, by index into keyLetters. A step along a
    // row goes to the next shown key in reading order (on into the next row); a step
    // across rows to the shown key nearest in column in the nearest row that has one.
    // -1 where no shown key lies that way.
    Q_INVOKABLE int keyToward(int from, int rowStep, int columnStep) const;
    // The key that takes the focus from key `index`: itself while shown, else the next
    // shown key in reading order, else the one before it; -1 when no key is shown.
    Q_INVOKABLE int keyBeside(int index) const;

    // The key a typed character presses: its letter when that key is on the board or was
    // pressed for this word (which the round answers as tried), otherwise "" (other keys,
    // keys gone with the reveal, shortcuts with Ctrl, Alt or Meta held).
    Q_INVOKABLE QString letterForKeyText(const QString &text, int modifiers = 0) const;

signals:
    // A word was dealt onto the board (the same word dealt again too).
    void wordRowBuilt();
    void slotsChanged();
    void keysChanged();
    void gallowsStageChanged();
    void categoryTextChanged();
    void roundTextChanged();
    void recordTextChanged();
    void spokenStateChanged();
    void summaryTextChanged();
    void focusNewsChanged();
    // A text to be said at once, wherever the focus is (the announcer says it, even when the
    // same text was said before).
    void announced(const QString &text);

private:
    void hideAllSlots();
    // Every letter of the word, in capitals.
    QString wholeWord() const;
    void setAllKeysShown(bool shown);
    bool wordRevealed() const;
    // "Dyr. Rund: 0. Record: 0": the labels that hold a text.
    QString placeText() const;
    QString newsText() const;
    void setFocusNews(const QString &news);

    GallowsClip m_gallows;
    QStringList m_slotTexts;
    QList<bool> m_slotShown;
    QList<bool> m_slotMissed;
    int m_dashCount = 0;
    QList<bool> m_keyShown;
    bool m_gallowsShown = false;
    int m_gallowsStage = 0;
    QString m_categoryText;
    QString m_roundText;
    QString m_recordText;
    QString m_spokenState;
    QString m_focusNews;
    // The word just solved, told once, with the next word when one is dealt.
    QString m_solvedWord;
    // The letters pressed for the word on the board.
    QStringList m_tried;
    // A word row is built and not yet set aside for the next word.
    bool m_rowInPlay = false;
    // A row built since the last news: its length is told.
    bool m_rowDealt = false;
    // The labels have been told once, as the screen came.
    bool m_placeTold = false;
    // The look handed the focus on since the last news.
    bool m_focusHandedOn = false;
};
