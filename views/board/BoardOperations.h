#pragma once

#include <QString>
#include <QStringList>

// What the round logic asks of the board. The game screens' board implements it
// for the window; tests put a recorder in its place, so a whole round plays
// without a window.
class BoardOperations
{
public:
    static constexpr int slotCount = 11; // one more than the longest word ever dealt
    static constexpr int lastStage = 10; // the tenth wrong letter loses the word

    // How the news of a press or a deal reaches a screen reader: with the control that has the
    // focus as the screen comes, said once after that control's name; or by the announcer,
    // wherever the focus is. A board whose look hands the focus on during the change (a
    // pressed key that had it goes, the reveal takes the last key) tells it with the focus.
    enum class Heard { WithFocus, ByAnnouncer };

    virtual ~BoardOperations() = default;

    // One dash per letter and the slots wort1…wort11 filled with the letters (as
    // dealt, lower case) and all hidden. Keys and gallows are not touched.
    virtual void buildWordRow(const QStringList &letters) = 0;
    // Shows slot n, from 1 to 11.
    virtual void showSlot(int n) = 0;
    // Replaces the text of wort1 by its upper-case form.
    virtual void upperCaseFirstSlot() = 0;
    // Stage 0 holds the empty gallows of a fresh word; stage k > 0 plays the part
    // added by the k-th wrong letter and holds it.
    virtual void showGallowsStage(int stage) = 0;
    // Hides the key of the letter ("A" … "Z", "Å", "Æ", "Ø").
    virtual void hideKey(const QString &letter) = 0;
    // All slots hidden, all 29 keys shown, gallows stage 0.
    virtual void resetForNextWord() = 0;
    // All 29 keys hidden and all 11 slots shown.
    virtual void reveal() = 0;
    // The screen was left: whatever still moves on the board holds where it is.
    virtual void stopAnimations() {}
    // A press or a deal has made all its changes: what the board now says is told at once.
    virtual void announce(Heard) {}
    // A key pressed again for the same word: told, since nothing on the board changes.
    virtual void tellAlreadyTried(const QString &) {}
};
