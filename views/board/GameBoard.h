#pragma once

#include "views/board/BoardLayout.h"
#include "views/board/BoardOperations.h"
#include "views/board/GallowsClip.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class Scheduler;

// What the board of a game screen shows: the word row, the keyboard, the gallows
// and the three labels. The round logic drives it through BoardOperations; the
// look (GameBoard.qml) only draws it, where the screen's BoardLayout says, and
// reports taps.
class GameBoard : public QObject, public BoardOperations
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
    // For screen readers: the word as far as it is found ("H _ _ D") and the wrong letters ("3 av 10 feil").
    Q_PROPERTY(QString wordRowText READ wordRowText NOTIFY slotsChanged)
    Q_PROPERTY(QString wrongCountText READ wrongCountText NOTIFY gallowsStageChanged)
    // What a screen reader says after each press or deal: the word row and the count, the
    // whole word once it is lost ("Ordet var KATT"), and a solved word before the next one.
    // It changes once per press (announce()), not at every slot the press uncovers.
    Q_PROPERTY(QString spokenState READ spokenState NOTIFY spokenStateChanged)
public:
    static constexpr int keyCount = BoardLayout::keyCount;

    // The letters of the keyboard in its order (A … Z, Å, Æ, Ø) and their pictures.
    static const QStringList &letters();
    static QString pictureOf(const QString &letter);
    // The clip's frame that shows stage k: a still for 0, the segment's start otherwise.
    static int stageStartFrame(int stage);

    explicit GameBoard(Scheduler &scheduler, QObject *parent = nullptr);

    GallowsClip *gallows() { return &m_gallows; }

    // BoardOperations
    void buildWordRow(const QStringList &letters) override;
    void showSlot(int n) override;
    void upperCaseFirstSlot() override;
    void showGallowsStage(int stage) override;
    void hideKey(const QString &letter) override;
    void resetForNextWord() override;
    void reveal() override;
    void stopAnimations() override;
    void announce() override;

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
    QString spokenState() const { return m_spokenState; }

    // The keyboard as a grid for the arrow keys, by index into keyLetters. A step along a
    // row goes to the next shown key in reading order (on into the next row); a step
    // across rows to the shown key nearest in column in the nearest row that has one.
    // -1 where no shown key lies that way.
    Q_INVOKABLE int keyToward(int from, int rowStep, int columnStep) const;
    // The key that takes the focus from key `index`: itself while shown, else the next
    // shown key in reading order, else the one before it; -1 when no key is shown.
    Q_INVOKABLE int keyBeside(int index) const;

    // The key a typed character presses: its letter when that key is on the
    // board, otherwise "" (other keys, keys already pressed, shortcuts with
    // Ctrl, Alt or Meta held).
    Q_INVOKABLE QString letterForKeyText(const QString &text, int modifiers = 0) const;

signals:
    void slotsChanged();
    void keysChanged();
    void gallowsStageChanged();
    void categoryTextChanged();
    void roundTextChanged();
    void recordTextChanged();
    void spokenStateChanged();

private:
    void hideAllSlots();
    // Every letter of the word, in capitals.
    QString wholeWord() const;
    void setAllKeysShown(bool shown);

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
    // The word just solved, told with the next word's row until the next key is pressed.
    QString m_solvedWord;
};
