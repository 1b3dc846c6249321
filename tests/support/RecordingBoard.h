#pragma once

#include "views/board/BoardOperations.h"

#include <QSet>
#include <QString>
#include <QStringList>

// A board without a window: it keeps what a player would see and logs every call.
class RecordingBoard final : public BoardOperations
{
public:
    QStringList calls;    // every operation in order, e.g. "showSlot 2"
    QStringList row;      // the letters of the word row as last built
    QSet<int> shownSlots; // 1 … 11
    QSet<QString> hiddenKeys;
    bool allKeysHidden = false;
    bool firstUpper = false;
    int stage = 0;
    int rowsBuilt = 0;

    // The word row as seen: found letters, "_" for a hidden slot, "Katt" style once wort1 is upper case.
    QString shownWord() const
    {
        QString seen;
        for (int i = 0; i < row.size(); ++i) {
            const QString letter = i == 0 && firstUpper ? row.at(i).toUpper() : row.at(i);
            seen += shownSlots.contains(i + 1) ? letter : QStringLiteral("_");
        }
        return seen;
    }
    bool keyShown(const QString &letter) const { return !allKeysHidden && !hiddenKeys.contains(letter); }

    void buildWordRow(const QStringList &letters) override
    {
        calls << QStringLiteral("buildWordRow ") + letters.join(QString());
        row = letters;
        shownSlots.clear();
        firstUpper = false;
        ++rowsBuilt;
    }
    void showSlot(int n) override
    {
        calls << QStringLiteral("showSlot %1").arg(n);
        shownSlots.insert(n);
    }
    void upperCaseFirstSlot() override
    {
        calls << QStringLiteral("upperCaseFirstSlot");
        firstUpper = true;
    }
    void showGallowsStage(int k) override
    {
        calls << QStringLiteral("showGallowsStage %1").arg(k);
        stage = k;
    }
    void hideKey(const QString &letter) override
    {
        calls << QStringLiteral("hideKey ") + letter;
        hiddenKeys.insert(letter);
    }
    void resetForNextWord() override
    {
        calls << QStringLiteral("resetForNextWord");
        shownSlots.clear();
        hiddenKeys.clear();
        allKeysHidden = false;
        stage = 0;
    }
    void reveal() override
    {
        calls << QStringLiteral("reveal");
        allKeysHidden = true;
        for (int n = 1; n <= slotCount; ++n)
            shownSlots.insert(n);
    }
};
